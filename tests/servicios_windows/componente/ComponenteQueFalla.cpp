// A component whose registration always answers a failure (E_FAIL), loaded by the registration tests.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) int32_t DllRegisterServer() {
    return static_cast<int32_t>(0x80004005u);
}
