// The components that templates may name. Each layer of the game registers its own, under their class names.
#pragma once

#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Keel {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class... Components>
    void Add()
    {
        (AddTag<Components>(TypeName(typeid(Components))), ...);
    }

    // A tag of another name, which may stand for several components.
    template <class... Components>
    void AddTag(const std::string& tag)
    {
        m_Tags[tag] = {Factory(&Make<Components>)...};
    }

    const std::vector<Factory>* Find(std::string_view tag) const
    {
        const auto found = m_Tags.find(tag);
        return found == m_Tags.end() ? nullptr : &found->second;
    }

private:
    template <class T>
    static std::unique_ptr<Component> Make()
    {
        return std::unique_ptr<Component>(new T());
    }

    std::map<std::string, std::vector<Factory>, std::less<>> m_Tags;
};

void RegisterEngineComponents(ComponentRegistry& registry);

} // namespace Keel
