// The bag of values that an opener hands to a screen, known as UIScreen::Data. The keys are in device/Constants.h.
// A value is read as exactly the type that was put in.
#pragma once

#include "device/Namespace.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Zelmorant::Trevanel::UI {

class ScreenData {
public:
    ScreenData() = default;
    ScreenData(std::string key, std::any value) { Add(std::move(key), std::move(value)); }

    // Throws when the key is there already.
    void Add(std::string key, std::any value);
    void Set(const std::string& key, std::any value) { m_Data[key] = std::move(value); }

    // These throw for a missing key, and for a value of another type.
    const std::any& Get(std::string_view key) const;

    template <class T>
    const T& Get(std::string_view key) const
    {
        if (const T* value = std::any_cast<T>(&Get(key)))
            return *value;
        ThrowBadCast(key, typeid(T));
    }

    // A missing key gives nothing, but a value of another type still throws.
    const std::any* TryGet(std::string_view key) const;

    template <class T>
    std::optional<T> TryGet(std::string_view key) const
    {
        return TryGet(key) ? std::optional(Get<T>(key)) : std::nullopt;
    }

private:
    [[noreturn]] static void ThrowBadCast(std::string_view key, const std::type_info& wanted);

    std::map<std::string, std::any, std::less<>> m_Data;
};

} // namespace Zelmorant::Trevanel::UI
