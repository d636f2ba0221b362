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
#include <unordered_map>
#include <utility>
#include <vector>

namespace win {

// The value of a handle, by the width of a pointer:
//  - 64 bits: serial << 24 | index. At most 2^24 records of a kind alive at
//    once; 2^40 serials.
//  - 32 bits (the browser build): the serial alone, which the table maps to
//    the record's slot; made serials start at 65536, so the fixed handles
//    (serial << 12 | index, serial below 16, index below 4096) lie beneath
//    them. As many records alive as memory holds; 2^32 - 65536 handles made
//    in a process.
// In both a value is never given twice, so a stale handle is always refused.
template <bool Wide>
struct HandleLayout;
template <>
struct HandleLayout<true> {
    static constexpr bool kIndexInValue = true;
    static constexpr int kIndexBits = 24;
    static constexpr uint64_t kFirstSerial = 16;
    static constexpr uint64_t kLastSerial = (uint64_t(1) << 40) - 1;
};
template <>
struct HandleLayout<false> {
    static constexpr bool kIndexInValue = false;
    static constexpr int kIndexBits = 12;  // of fixed handles only
    static constexpr uint64_t kFirstSerial = uint64_t(1) << 16;
    static constexpr uint64_t kLastSerial = 0xFFFFFFFFu;
};
constexpr bool kWideHandles = sizeof(void*) >= 8;
using BuildHandleLayout = HandleLayout<kWideHandles>;
static_assert(kWideHandles || sizeof(void*) == 4, "handles are values of 32 or 64 bits");

constexpr int kHandleIndexBits = BuildHandleLayout::kIndexBits;
constexpr uint64_t kHandleIndexMask = (uint64_t(1) << kHandleIndexBits) - 1;
// Serials below this one are fixed values (stock objects); made handles start here.
constexpr uint64_t kFirstHandleSerial = 16;

// A new serial for a made handle, never given before in this process (from
// the layout's first serial on; the process ends with a message when the
// layout has none left).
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
// The serial of a handle's value (below kFirstHandleSerial: a fixed handle),
// and the index of a fixed one.
template <bool Wide = kWideHandles>
constexpr uint64_t SerialOf(uint64_t value) {
    if constexpr (HandleLayout<Wide>::kIndexInValue) return value >> HandleLayout<Wide>::kIndexBits;
    if (value >= HandleLayout<Wide>::kFirstSerial) return value;
    return value >> HandleLayout<Wide>::kIndexBits;
}
constexpr uint64_t FixedIndexOf(uint64_t value) {
    return value & kHandleIndexMask;
}

// Records of one kind, owned by the table and named by handle values. A slot
// freed by Remove is used again by a later Add, under a new serial; so the
// table holds as many slots as there were records alive at once.
template <typename T, bool Wide = kWideHandles>
class HandleTable {
    using Layout = HandleLayout<Wide>;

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
        if constexpr (Layout::kIndexInValue) {
            return (s.serial << Layout::kIndexBits) | index;
        } else {
            slot_of_[s.serial] = index;
            return s.serial;
        }
    }

    // The live record a value names, or null.
    T* Find(uint64_t value) const {
        const uint64_t index = IndexOf(value);
        if (index >= slots_.size()) return nullptr;
        const Slot& s = slots_[index];
        if (!s.record || s.serial != MadeSerialOf(value)) return nullptr;
        return s.record.get();
    }

    // Takes the record out of the table (null if the value names none); its
    // handle is refused from then on.
    std::unique_ptr<T> Remove(uint64_t value) {
        if (!Find(value)) return nullptr;
        const uint64_t index = IndexOf(value);
        std::unique_ptr<T> r = std::move(slots_[index].record);
        if constexpr (!Layout::kIndexInValue) slot_of_.erase(value);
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
        slot_of_.clear();
        live_ = 0;
        return all;
    }

  private:
    static uint64_t MadeSerialOf(uint64_t value) {
        if constexpr (Layout::kIndexInValue) return value >> Layout::kIndexBits;
        return value;
    }
    // The slot a value names; past the end when it names none.
    uint64_t IndexOf(uint64_t value) const {
        if constexpr (Layout::kIndexInValue) {
            return value & ((uint64_t(1) << Layout::kIndexBits) - 1);
        } else {
            const auto it = slot_of_.find(value);
            return it == slot_of_.end() ? slots_.size() : it->second;
        }
    }

    struct Slot {
        uint64_t serial = 0;
        std::unique_ptr<T> record;
    };
    std::vector<Slot> slots_;
    std::vector<uint64_t> free_;
    std::unordered_map<uint64_t, uint64_t> slot_of_;  // serial -> slot, when values hold no index
    size_t live_ = 0;
};

}  // namespace win
