// Any bytes as a save-game file: refused with a reason, or read into a game that writes back to
// a file that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persistence/savefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    torvel::GameState loaded;
    if (const torvel::Result<> read = torvel::readSave(bytes, loaded); !read) {
        if (read.why().empty()) std::abort();  // every refusal says why
        return 0;
    }
    const torvel::Result<std::string> written = torvel::writeSave(loaded);
    if (!written) std::abort();
    torvel::GameState reread;
    if (!torvel::readSave(*written, reread)) std::abort();
    const torvel::Result<std::string> again = torvel::writeSave(reread);
    if (!again || *again != *written) std::abort();
    if (loaded.health.level < -5 || loaded.health.level > 5) std::abort();
    return 0;
}
