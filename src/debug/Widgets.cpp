#include "debug/Widgets.h"

#include "engine/Engine.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Kestrivo::Diagnostics {

namespace {

constexpr char kPageTemplate[] = "Prefabs/parts/TextPage";
constexpr std::size_t kColumns = 56;
constexpr std::size_t kLinesPerPage = 30;

std::vector<std::string> BreakIntoLines(std::string_view text)
{
    std::vector<std::string> lines;
    for (const std::string& line : Split(Replace(Replace(text, "\r", ""), "\t", "  "), '\n')) {
        const std::u32string characters = DecodeUtf8(line);
        for (std::size_t start = 0; start == 0 || start < characters.size(); start += kColumns)
            lines.push_back(EncodeUtf8(characters.substr(start, kColumns)));
    }
    return lines;
}

} // namespace

void LongText::SetText(std::string text)
{
    m_Text = std::move(text);
    ScrollView& view = Object().Get<ScrollView>();
    for (const Ref<SceneObject>& page : view.Content().Children())
        page->Destroy();

    const std::vector<std::string> lines = BreakIntoLines(m_Text);
    for (std::span<const std::string> rest = lines; !rest.empty();) {
        const std::size_t count = std::min(rest.size(), kLinesPerPage);
        SceneObject& page = Engine::Current().GetScenes().Instantiate(kPageTemplate, &view.Content());
        page.Get<Label>().SetText(Join(rest.first(count), "\n"));
        rest = rest.subspan(count);
    }
    view.SetOffset(0);
}

} // namespace Kestrivo::Diagnostics
