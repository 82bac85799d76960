// Turns a template as written into the tree that is instantiated: includes, slots, repeats and conditions are
// expanded, and parameters, styles and colour names are filled in.
#pragma once

#include "engine/scene/Assets.h"

#include <map>
#include <string>
#include <vector>

namespace Keel {

class TemplateResolver {
public:
    explicit TemplateResolver(Assets& assets)
        : m_Assets(assets)
    {
    }

    Element Resolve(const Element& source);

private:
    struct Scope {
        std::map<std::string, std::string, std::less<>> Variables;
        std::map<std::string, std::vector<Element>, std::less<>> Slots;
        int Depth = 0;
    };

    static Scope Defaults(const Element& root);
    static Element Substituted(const Element& source, const Scope& scope);

    void Expand(const Element& source, const Scope& scope, std::vector<Element>& into);
    void ExpandChildren(const Element& source, const Scope& scope, std::vector<Element>& into);
    void ExpandRepeat(const Element& repeat, const Element& source, Scope scope, std::vector<Element>& into);
    void ExpandInclude(const Element& include, const Element& source, const Scope& scope, std::vector<Element>& into);
    void Dress(Element& element);
    void ApplyStyles(const Element& wearer, Element& to, int depth);
    void ResolveColors(const Element& element, std::string& value);

    Assets& m_Assets;
};

} // namespace Keel
