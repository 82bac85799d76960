/*
 * Spoils a text in the way that a Damage value names, for tests that feed the game broken files.
 * Truncation and bit flips work on the raw bytes. The other two kinds parse the text first; a
 * JsonSpoiler then walks the value and writes a new text as it goes, and starts over for strings
 * that hold JSON themselves. The draws come from the caller's Chance, so the same seed spoils the
 * same text alike.
 */
#include "tests/app/support/Damage.h"

#include "engine/base/Json.h"
#include "engine/base/Text.h"

namespace Zelmorant::Trevanel {
namespace {

using namespace Keel;

class JsonSpoiler {
public:
    // The odds are drawn once and hold for the whole text: one value in 2, 4 or 12 is struck on
    // average, so some texts are riddled and others nearly whole.
    JsonSpoiler(Damage damage, Chance& chance)
        : m_Damage(damage)
        , m_Chance(chance)
        , m_Odds(chance.Pick({2, 4, 12}))
    {
    }

    std::string Spoil(const JsonValue& value)
    {
        // A writer for each call, because SpoilText comes back here while the outer text is still
        // being written.
        JsonWriter json;
        Write(value, json);
        return json.Text();
    }

private:
    void Write(const JsonValue& value, JsonWriter& json, bool keepsLength = false)
    {
        // Drawn for containers too. Under WrongTypes one struck value in three is replaced
        // outright, an object or array with all that it holds; the rest fall through to the milder
        // damage below.
        const bool strikes = m_Chance.OneIn(m_Odds);
        if (strikes && m_Damage == Damage::WrongTypes && m_Chance.OneIn(3))
            json.Raw(m_Chance.Pick({"null", "true", "7", "-0.5", "1e300", R"("text")", "[]", "[[null]]", "{}"}));
        else if (value.IsObject())
            WriteObject(value, json);
        else if (value.IsArray())
            WriteArray(value.Elements(), strikes && !keepsLength, json);
        else if (value.IsString())
            json.Write(SpoilText(value.AsText(), strikes));
        else if (strikes && value.IsBool())
            json.Write(!value.As<bool>());
        else
            json.Raw(strikes && value.IsNumber() ? WildNumber(value.AsText()) : value.AsText());
    }

    // What would only get the whole record refused is mostly spared: its version, its keys and its many cards.
    void WriteObject(const JsonValue& object, JsonWriter& json)
    {
        json.BeginObject();
        for (const auto& [key, member] : object.Members()) {
            // Drops the member, even a vital one: at odds of 2 one key in 60 goes, at 12 one in
            // 360.
            if (m_Chance.OneIn(30 * m_Odds))
                continue;
            json.Key(key);
            const bool isVital = key == "_Version" || key == "keys" || key == "_Piles" || key == "_Trevanels";
            if (isVital && !m_Chance.OneIn(20))
                json.Write(member);
            else
                Write(member, json, key == "values");
        }
        json.EndObject();
    }

    void WriteArray(std::vector<JsonValue> elements, bool strikes, JsonWriter& json)
    {
        // Range leaves out its upper end, so 3 elements become 0 to 6. A longer list is filled up
        // with copies of one old element, which also makes duplicates; an empty list has none to
        // copy.
        if (strikes && !elements.empty() && m_Chance.OneIn(3))
            elements.resize(m_Chance.Range(0, 2 * static_cast<int>(elements.size()) + 1), m_Chance.Pick(elements));
        json.BeginArray();
        for (const JsonValue& element : elements)
            Write(element, json);
        json.EndArray();
    }

    std::string SpoilText(const std::string& text, bool strikes)
    {
        // Comes before the test of strikes: nested JSON is always entered, and its own values are
        // struck one by one.
        if (text.starts_with('{') || text.starts_with('['))
            return Spoil(JsonValue::Parse(text));
        if (!strikes)
            return text;
        if (ParseInt(text))
            return WildNumber(text);
        // The length is given with the last text because a plain literal would end at its zero
        // byte.
        return m_Chance.Pick<std::string>({"", "../../x", "{0}{9}{", "<b>&<color=", "99999999", "00010101", "bg_27",
                                           "front_3", "ar", std::string(3000, 'W'), std::string("a\0b", 3)});
    }

    // As wide as the number that it replaces seems to be.
    std::string WildNumber(const std::string& number)
    {
        if (number.find_first_of(".eE") != std::string::npos)
            return m_Chance.Pick({"0.0", "-1.5", "1e-30", "3e38", "-3e38", "5e9"});
        if (!ParseInt(number) || m_Chance.OneIn(200)) {
            return m_Chance.Pick({"0", "-1", "1", "9223372036854775807", "-9223372036854775808", "3155378975999999999",
                                  "4611686018427387904", "700000000000000000"});
        }
        // The 32-bit limits stand twice in the list, so each comes up 2 times in 15.
        return m_Chance.Pick({"0", "-1", "1", "2", "5", "13", "60", "255", "100000", "1000000000", "2147483646",
                              "2147483647", "2147483647", "-2147483648", "-2147483648"});
    }

    Damage m_Damage;
    Chance& m_Chance;
    int m_Odds;
};

} // namespace

std::string Spoil(std::string json, Damage damage, Chance& chance)
{
    // Each call draws a new place, from 0 to one less than the length. A text of 10 bytes is thus
    // cut to 9 at most. The text must not be empty.
    const auto anyPlace = [&] { return chance.Range(0, static_cast<int>(json.size())); };
    if (damage == Damage::Truncated)
        return json.substr(0, anyPlace());
    if (damage != Damage::BitsFlipped)
        return JsonSpoiler(damage, chance).Spoil(JsonValue::Parse(json));
    // Flips may meet on one bit and undo each other.
    for (int flips = chance.Pick({1, 1, 3, 20}); flips > 0; --flips)
        json[anyPlace()] ^= static_cast<char>(1 << chance.Range(0, 8));
    return json;
}

} // namespace Zelmorant::Trevanel
