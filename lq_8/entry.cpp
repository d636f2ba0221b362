// The entry of the program LQ_8.
#include "lq_8/main.h"

int main(int argc, char** argv) {
    return lq_8::Main(argc, argv);
}
