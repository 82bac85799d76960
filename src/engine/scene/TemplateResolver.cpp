/*
 * Resolves a template in two passes. Expand walks the source and appends zero or more finished
 * elements to an output list, which is how a group, repeat, include or slot dissolves into its
 * contents; the Scope it passes down holds the variables, slot fillings and include depth in
 * force. Dress then goes over the single resulting tree, merging styles into attributes and
 * replacing colour names. It has to come second, as a style or colour name may itself come from a
 * variable.
 */
#include "engine/scene/TemplateResolver.h"

#include <algorithm>
#include <utility>

namespace Keel {
namespace {

// Deeper than any real template; reached only when includes or styles go round in a circle.
constexpr int kMaxNesting = 16;

std::optional<std::string> Take(Element& element, std::string_view name)
{
    std::optional<std::string> value;
    element.Read(name, value);
    std::erase_if(element.Attributes, [name](const Element::Attribute& attribute) { return attribute.Name == name; });
    return value;
}

// Anything but an empty text and "false" counts as true, even "0".
bool Holds(std::string_view condition)
{
    return !condition.empty() && condition != "false";
}

// Words stand for themselves, and ranges include both ends: "1..3 x" gives 1, 2, 3, x. A range
// that runs backwards, such as "3..1", gives nothing.
std::vector<std::string> RepeatValues(const Element& repeat)
{
    std::vector<std::string> values;
    for (const std::string_view word : Words(repeat.Require("in"))) {
        const size_t dots = word.find("..");
        if (dots == std::string_view::npos) {
            values.emplace_back(word);
            continue;
        }
        const auto last = std::lround(repeat.ParseNumber(word.substr(dots + 2)));
        for (auto n = std::lround(repeat.ParseNumber(word.substr(0, dots))); n <= last; ++n)
            values.push_back(std::to_string(n));
    }
    return values;
}

} // namespace

Element TemplateResolver::Resolve(const Element& source)
{
    std::vector<Element> roots;
    Expand(source, Defaults(source), roots);
    if (roots.size() != 1)
        source.Fail("a template needs exactly one root");
    Dress(roots.front());
    return std::move(roots.front());
}

TemplateResolver::Scope TemplateResolver::Defaults(const Element& root)
{
    Scope scope;
    // The entry is made even for a parameter without a default, so its name still counts as a
    // known variable.
    for (const Element* parameter : root.Data("param"))
        parameter->Read("default", scope.Variables[parameter->Require("name")]);
    return scope;
}

// The element without its children. Braces around anything but a variable stay, as texts have "{0}" in them.
Element TemplateResolver::Substituted(const Element& source, const Scope& scope)
{
    Element element{source.Tag, source.File};
    for (const Element::Attribute& attribute : source.Attributes) {
        std::string value = attribute.Value;
        for (size_t open = value.find('{'); open != std::string::npos; open = value.find('{', open)) {
            const size_t close = value.find('}', open);
            const auto variable = scope.Variables.find(std::string_view(value).substr(open + 1, close - open - 1));
            if (close == std::string::npos || variable == scope.Variables.end()) {
                ++open;
                continue;
            }
            value.replace(open, close - open + 1, variable->second);
            // Goes on behind the inserted text, so braces in a value are not expanded again and a
            // variable that holds its own name cannot loop for ever.
            open += variable->second.size();
        }
        element.Attributes.push_back({attribute.Name, std::move(value)});
    }
    return element;
}

void TemplateResolver::Expand(const Element& source, const Scope& scope, std::vector<Element>& into)
{
    Element element = Substituted(source, scope);
    // Conditions are read after substitution, so they may name a variable, as in if="{closable}".
    const bool wanted = Holds(Take(element, "if").value_or("true")) && !Holds(Take(element, "unless").value_or(""));
    if (!wanted || element.Tag == "param")
        return;

    if (element.Tag == "group") {
        ExpandChildren(source, scope, into);
    } else if (element.Tag == "repeat") {
        ExpandRepeat(element, source, scope, into);
    } else if (element.Tag == "include") {
        ExpandInclude(element, source, scope, into);
    } else if (element.Tag == "slot") {
        // Fillings were expanded by the include that supplied them. They are copied, not moved, as
        // several slots may share a name. An unfilled slot leaves nothing.
        if (const auto filling = scope.Slots.find(Take(element, "name").value_or("")); filling != scope.Slots.end())
            std::ranges::copy(filling->second, std::back_inserter(into));
    } else {
        ExpandChildren(source, scope, element.Children);
        into.push_back(std::move(element));
    }
}

void TemplateResolver::ExpandChildren(const Element& source, const Scope& scope, std::vector<Element>& into)
{
    for (const Element& child : source.Children)
        Expand(child, scope, into);
}

void TemplateResolver::ExpandRepeat(const Element& repeat, const Element& source, Scope scope,
                                    std::vector<Element>& into)
{
    for (const std::string& value : RepeatValues(repeat)) {
        // The scope is this call's own copy, so the loop variable hides an outer one of the same
        // name only inside the repeat.
        scope.Variables[repeat.Require("for")] = value;
        ExpandChildren(source, scope, into);
    }
}

void TemplateResolver::ExpandInclude(const Element& include, const Element& source, const Scope& scope,
                                     std::vector<Element>& into)
{
    if (scope.Depth >= kMaxNesting)
        include.Fail("includes itself");
    const Element& included = m_Assets.LoadSource(include.Require("template"));

    // The included template starts from its own defaults and does not see the includer's
    // variables; a value gets in only through an attribute named after a parameter.
    Scope inner = Defaults(included);
    inner.Depth = scope.Depth + 1;
    std::vector<Element::Attribute> overrides;
    for (const Element::Attribute& attribute : include.Attributes) {
        if (inner.Variables.contains(attribute.Name))
            inner.Variables[attribute.Name] = attribute.Value;
        else if (attribute.Name != "template")
            overrides.push_back(attribute);
    }

    std::vector<Element> fillings;
    // Expanded in the includer's scope, as that is where they are written. A nested include with a
    // slot attribute has passed it on to its elements as an override, so Take finds it below.
    ExpandChildren(source, scope, fillings);
    for (Element& filling : fillings) {
        const std::string slot = Take(filling, "slot").value_or("");
        inner.Slots[slot].push_back(std::move(filling));
    }

    const size_t first = into.size();
    Expand(included, inner, into);
    for (size_t i = first; i < into.size(); ++i) {
        for (const Element::Attribute& attribute : overrides)
            into[i].Set(attribute);
    }
}

void TemplateResolver::Dress(Element& element)
{
    // The attributes are moved out so that styles can be written first and the element's own set
    // over them. Colours wait until after the merge, so those from styles are resolved as well.
    const Element bare{element.Tag, element.File, std::exchange(element.Attributes, {})};
    ApplyStyles(bare, element, 0);
    for (Element::Attribute& attribute : element.Attributes)
        ResolveColors(bare, attribute.Value);
    for (Element& child : element.Children)
        Dress(child);
}

// First the wearer's styles, then its own attributes over them.
void TemplateResolver::ApplyStyles(const Element& wearer, Element& to, int depth)
{
    if (depth > kMaxNesting)
        wearer.Fail("the style includes itself");
    if (const std::string* names = wearer.Find("style")) {
        for (const std::string_view name : Words(*names)) {
            const auto style = m_Assets.m_Styles.find(name);
            if (style == m_Assets.m_Styles.end())
                wearer.Fail("there is no style \"" + std::string(name) + '"');
            // A style's own styles come before its attributes, and the listed order counts: with
            // "button red", red wins where both set the same attribute.
            ApplyStyles(style->second, to, depth + 1);
        }
    }

    const bool isStyle = depth > 0;
    for (const Element::Attribute& attribute : wearer.Attributes) {
        // A style's name is only the key it is found by and must not rename the wearer.
        if (attribute.Name != "style" && !(isStyle && attribute.Name == "name"))
            to.Set({attribute.Name, attribute.Value, isStyle});
    }
}

void TemplateResolver::ResolveColors(const Element& element, std::string& value)
{
    for (size_t at = value.find('@'); at != std::string::npos; at = value.find('@', at + 1)) {
        if (at > 0 && value[at - 1] != ' ')
            continue;
        const size_t end = std::min(value.find_first_of(" ,:", at), value.size());
        const auto color = m_Assets.m_Colors.find(std::string_view(value).substr(at + 1, end - at - 1));
        if (color == m_Assets.m_Colors.end())
            element.Fail("there is no colour " + value.substr(at, end - at));
        // At the end of the text value[end] is the terminating null, so this is false. With ink
        // stored as "#102030FF", "@ink:80" becomes "#10203080": seven characters of the colour are
        // kept and the colon goes.
        const bool alphaFollows = value[end] == ':';
        value.replace(at, end - at + alphaFollows, alphaFollows ? color->second.substr(0, 7) : color->second);
    }
}

} // namespace Keel
