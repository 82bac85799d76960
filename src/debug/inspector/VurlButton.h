// The methods that the inspector lists and runs. To mark one, add a line to MarkedMethods.
// A marked method takes no arguments; its result, if it has one, is shown as text.
#pragma once

#include "debug/Namespace.h"
#include "engine/base/Format.h"
#include "recordkeeper/Vurl.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace RecordKeeperVurl::Inspector {

struct VurlButtonInfo {
    std::string MethodName;
    std::function<std::optional<std::string>()> Invoker;
};

template <std::invocable Method>
VurlButtonInfo VurlButton(std::string name, Method method)
{
    const auto invoke = [method]() -> std::optional<std::string> {
        if constexpr (std::is_void_v<std::invoke_result_t<Method>>) {
            method();
            return std::nullopt;
        } else {
            return ToText(method());
        }
    };
    return {std::move(name), invoke};
}

// A member function runs on an object that is made for the button.
template <class Owner, class Signature>
VurlButtonInfo VurlButton(std::string name, Signature Owner::*method)
{
    return VurlButton(std::move(name), [owner = std::make_shared<Owner>(), method] { return (*owner.*method)(); });
}

// A slot of the engine, which the inspector reads once, when it is made.
struct MarkedMethods {
    std::vector<VurlButtonInfo> Buttons{
        VurlButton("ValidateAdjustCampaign", &Vurl::ValidateAdjustCampaign),
    };
};

} // namespace RecordKeeperVurl::Inspector
