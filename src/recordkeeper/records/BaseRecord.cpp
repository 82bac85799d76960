/*
 * Derives a record's file name from its own name and tells whether its value has changed. The two
 * hashes must not be mixed up: the one for names is spelled out here and gives the same result
 * everywhere, while the one for values is std::hash, which is only good for comparisons within one
 * run.
 */
#include "recordkeeper/records/BaseRecord.h"

#include "engine/base/Encoding.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace RecordKeeperVurl {

namespace {

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 becomes D83D DE00.
            units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

// Files on players' devices are named after this hash: it must never change.
std::uint32_t HashName(std::string_view name)
{
    const std::u16string units = ToUtf16(name);
    std::array<std::uint32_t, 2> lanes{5381, 5381};
    // Even units go to the first lane, odd ones to the second; a zero unit ends the name.
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i)
        lanes[i % 2] = (lanes[i % 2] * 33) ^ units[i];
    return lanes[0] + lanes[1] * 1566083941u;
}

} // namespace

BaseRecord::BaseRecord(RecordInfo info)
    : m_Info(std::move(info))
{
}

void BaseRecord::GenFilename()
{
    const std::uint32_t hash = HashName(RecordName());
    std::string littleEndian;
    // Shifts fix the byte order, whatever the machine's own.
    for (const int shift : {0, 8, 16, 24})
        littleEndian += static_cast<char>(hash >> shift);

    std::string code = EncodeBase64(littleEndian);
    std::erase(code, '=');
    // A slash would act as a path separator.
    std::ranges::replace(code, '/', '3');
    std::ranges::replace(code, '+', '7');
    m_Info.FileName = (IsRemote() ? "RV_" : "LV_") + code;
    Log::Info(m_Info.FileName);
}

BaseRecord::Change BaseRecord::HasChanged() const
{
    const Hash hash = GetCurrentValueHashCode();
    return {hash != m_LastHash, hash};
}

BaseRecord::Hash BaseRecord::GetObjectHashCode(std::string_view saveData)
{
    // Raised above kNeverSaved, so that no real value can be mistaken for that mark.
    return std::max<Hash>(std::hash<std::string_view>()(saveData), kNeverSaved + 1);
}

} // namespace RecordKeeperVurl
