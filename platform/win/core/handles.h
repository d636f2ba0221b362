// Handles: values that name the layer's records (windows, drawing objects,
// device contexts, menus) without being their addresses.
//
// A handle holds the index of its record in a table and a serial that no other
// handle made in this process has had, so a handle of a destroyed record, or
// of a layer that was stopped since, never names a newer record: every call
// refuses it as it refuses a handle it never made. The serial counter belongs
// to the process, not to one start of the layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace win {

static_assert(sizeof(void*) == 8, "handles pack an index and a serial into a pointer");

constexpr int kHandleIndexBits = 24;
constexpr uint64_t kHandleIndexMask = (uint64_t(1) << kHandleIndexBits) - 1;
// Serials below this one are fixed values (stock objects); made handles start here.
constexpr uint64_t kFirstHandleSerial = 16;

// A new serial for a made handle, never given before in this process.
uint64_t NextHandleSerial();

template <typename Handle>
Handle HandleOf(uint64_t value) {
    return reinterpret_cast<Handle>(static_cast<uintptr_t>(value));
}
inline uint64_t ValueOf(const void* handle) {
    return reinterpret_cast<uintptr_t>(handle);
}
// The value of a fixed handle: serial below kFirstHandleSerial.
constexpr uint64_t FixedHandle(uint64_t serial, uint64_t index) {
    return (serial << kHandleIndexBits) | index;
}

// Records of one kind, owned by the table and named by handle values. A slot
// freed by Remove is used again by a later Add, under a new serial; so the
// table holds as many slots as there were records alive at once.
template <typename T>
class HandleTable {
  public:
    // Takes the record and gives its handle's value.
    uint64_t Add(std::unique_ptr<T> record) {
        uint64_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = slots_.size();
            slots_.emplace_back();
        }
        Slot& s = slots_[index];
        s.serial = NextHandleSerial();
        s.record = std::move(record);
        ++live_;
        return (s.serial << kHandleIndexBits) | index;
    }

    // The live record a value names, or null.
    T* Find(uint64_t value) const {
        const uint64_t index = value & kHandleIndexMask;
        if (index >= slots_.size()) return nullptr;
        const Slot& s = slots_[index];
        if (!s.record || s.serial != value >> kHandleIndexBits) return nullptr;
        return s.record.get();
    }

    // Takes the record out of the table (null if the value names none); its
    // handle is refused from then on.
    std::unique_ptr<T> Remove(uint64_t value) {
        if (!Find(value)) return nullptr;
        const uint64_t index = value & kHandleIndexMask;
        std::unique_ptr<T> r = std::move(slots_[index].record);
        free_.push_back(index);
        --live_;
        return r;
    }

    size_t Live() const { return live_; }
    size_t Slots() const { return slots_.size(); }

    // Calls f(T*) for every live record, in slot order. f may not add or remove.
    template <typename F>
    void ForEach(F&& f) const {
        for (const Slot& s : slots_)
            if (s.record) f(s.record.get());
    }

    // Every record out, in slot order (for the layer's stop).
    std::vector<std::unique_ptr<T>> TakeAll() {
        std::vector<std::unique_ptr<T>> all;
        for (Slot& s : slots_)
            if (s.record) all.push_back(std::move(s.record));
        slots_.clear();
        free_.clear();
        live_ = 0;
        return all;
    }

  private:
    struct Slot {
        uint64_t serial = 0;
        std::unique_ptr<T> record;
    };
    std::vector<Slot> slots_;
    std::vector<uint64_t> free_;
    size_t live_ = 0;
};

}  // namespace win
