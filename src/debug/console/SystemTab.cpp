/*
 * Collects the facts into sections of titles and values, then writes them as one string of rich
 * text for a single label. GatherFacts decides what is listed and in which order; OnStart adds the
 * sizes, colors, tabs and line breaks. A fact that has no value still gets its line, with
 * kUnknownFact in place of the value.
 */
#include "debug/console/SystemTab.h"

#include "engine/Engine.h"
#include "engine/base/Format.h"
#include "engine/scene/Element.h"
#include "engine/widgets/Label.h"
#include "platform/IDevice.h"
#include "toolkit/essentials/Utilities.h"

#include <optional>
#include <string>
#include <vector>

namespace Kestrivo::Diagnostics {

namespace {

constexpr float kTitleSize = 50;

#ifdef NDEBUG
// Follows NDEBUG, the macro that also turns assert off.
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

struct Item {
    const char* Title;
    // How many tab characters follow the title, set by hand so that the values line up. Short
    // titles tend to need more: "DPI:" has 4, "Accelerometer:" has 2. A new or renamed title needs
    // its own number.
    size_t Tabs;
    // An entry that gives no value, such as {"Cubemaps:", 3}, keeps this default.
    std::string Value = kUnknownFact;
};

struct Section {
    // A string and not a pointer like Item::Title, because the last section's title is put
    // together from the app's name at run time.
    std::string Title;
    std::vector<Item> Items;
};

// A value as the tab writes it, or "n/a" where nothing tells it.
template <class T>
std::string Told(const std::optional<T>& value, std::string_view specifier = "")
{
    // The specifier goes inside the braces: ":0" makes the pattern "{0:0}".
    return value ? Format("{0" + std::string(specifier) + "}", *value) : kUnknownFact;
}

std::vector<Section> GatherFacts()
{
    // The service must be registered before this tab starts. The values are copied into the items
    // as text, so the finished list does not follow later changes, such as a new screen size.
    const IDevice& device = Engine::Current().Service<IDevice>();
    const DeviceFacts& facts = device.Facts();
    const DisplayFacts& display = Engine::Current().Display();
    const Vec2 screen = Engine::Current().ScreenSize();
    // clang-format off
    return {
        {"System:", {
            {"Operating System:", 2, facts.OperatingSystem},
            {"Device Name:", 2, facts.Name},
            {"Device Type:", 2, facts.Type},
            {"Device Model:", 2, facts.Model},
            {"CPU Type:", 3, facts.ProcessorType},
            {"CPU Count:", 3, ToText(facts.ProcessorCount)},
            {"System Memory:", 2, ToText(facts.MemoryMegabytes) + " MB"}}},
        {"Graphics:", {
            {"Device Name:", 2, facts.GraphicsName},
            {"Device Vendor:", 2, facts.GraphicsVendor},
            // The game draws through SDL, whose renderer is as near as a desktop comes to a version of the card.
            {"Device Version:", 2, Told(display.RendererName)},
            {"Max Tex Size:", 2, Told(display.MaxTextureSize)},
            {"Fill Rate:", 3, "Unknown"},
            {"NPOT Support:", 2, Told(display.TexturesOfAnySize)},
            {"3D Textures:", 2}, {"Compute Shaders:", 1}, {"Vertex Programs:", 2}, {"Image Effects:", 2},
            {"Cubemaps:", 3},
            {"Shadows:", 3, Told(display.RendersToTextures)},
            {"Stencil:", 3}, {"Sparse Textures:", 2}}},
        {"Display:", {
            {"Resolution:", 3, Format("{0}x{1}", screen.X, screen.Y)},
            {"DPI:", 4, Told(display.Dpi, ":0")}}},
        {"Keel:", {
            // The engine is released with the game, and shares its version.
            {"Version:", 3, device.App().Version},
            {"Debug:", 3, ToText(kDebugBuild)},
            {"System Language:", 2, device.LanguageCode()},
            {"Platform:", 3, facts.PlatformName},
            {"Application Version:", 1, device.App().Version}}},
        {"Device Features:", {
            {"Location:", 3, Told(facts.Location)},
            {"Accelerometer:", 2, Told(facts.Accelerometer)},
            {"Gyroscope:", 3, Told(facts.Gyroscope)},
            {"Vibration:", 3, Told(facts.Vibration)}}},
        {device.App().DisplayName + ":", {
            {"Play Time:", 3}, {"Level Play Time:", 2}, {"Current Level:", 2},
            {"Vibration:", 3, Told(facts.Vibration)}}},
    };
    // clang-format on
}

std::string Colored(std::string_view text, Color color)
{
    // The text is escaped, but the tags around it are not. A device name that contains "<" is
    // therefore shown as it is and not read as markup.
    return Format("<color=#{0}>{1}</color>", ColorHelper::ColorToHex(color), Label::Escape(text));
}

} // namespace

void SystemTab::Configure(const Element& element)
{
    // The base reads the tab's id, name and header. Without this call its button and the console's
    // title would have no text.
    DiagnosticTab::Configure(element);
    element.Read("title-color", m_TitleColor);
    element.Read("item-title-color", m_ItemTitleColor);
    element.Read("item-color", m_ItemColor);
}

void SystemTab::OnStart()
{
    Label& info = Find<Label>("Info");
    // The title size as a percentage of the label's own: with a label size of 40, 50 becomes 125.
    // The style's size must not be zero.
    const float titlePercent = 100 * kTitleSize / info.Style().Size;

    std::string text;
    // The list is a temporary, which the range-based for keeps alive until the loop ends.
    for (const Section& section : GatherFacts()) {
        // Nothing goes before the first section. Later ones follow an item that already ended its
        // line, so these two breaks leave two empty lines.
        text += text.empty() ? "" : "\n\n";
        text += Format("<size={0:0}%>{1}</size>\n\n", titlePercent, Colored(section.Title, m_TitleColor));
        for (const Item& item : section.Items)
            text += Colored(item.Title, m_ItemTitleColor) + std::string(item.Tabs, '\t')
                    + Colored(item.Value, m_ItemColor) + '\n';
    }
    info.SetText(std::move(text));
}

} // namespace Kestrivo::Diagnostics
