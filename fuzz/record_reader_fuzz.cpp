// Any bytes as a high-score record or count file: refused, or read into a record that writes
// back to the same record.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persistence/highscores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    (void)torvel::readCount(bytes);
    (void)torvel::recordNumber(bytes);
    auto record = torvel::readRecord(bytes);
    if (!record) return 0;
    const torvel::Result<std::string> written = torvel::writeRecord(*record);
    if (!written) std::abort();
    auto again = torvel::readRecord(*written);
    if (!again || again->score != record->score || again->name != record->name ||
        again->cash != record->cash || again->difficulty != record->difficulty)
        std::abort();
    return 0;
}
