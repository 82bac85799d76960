/*
 * Keeps the player's consent answer in a table of text preferences, saved as a JSON file, and
 * shows the form that asks for it. The status is not stored apart but derived from that table. The
 * constructor loads the file, and each change to the table is saved at once. Refresh and
 * PrepareForm have nothing to fetch and simply report success through a posted completion.
 */
#include "platform/local/LocalConsentService.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"

namespace Platform {
namespace {

constexpr size_t kPurposeCount = 11;
constexpr float kFadeSeconds = 0.15f;

class ConsentForm : public Component {
public:
    explicit ConsentForm(std::function<void(bool accepted)> onAnswer)
        : m_OnAnswer(std::move(onAnswer))
    {
    }

private:
    void OnWake() override
    {
        Find<Button>("AcceptConsent").OnClick(*this, [this] { Answer(true); });
        Find<Button>("RefuseConsent").OnClick(*this, [this] { Answer(false); });
        // The back key is no answer, and must not reach the game behind the form.
        Keep(Engine::Current().GetInput().CaptureKeys([](Key) {}));
    }

    // The shared handle lets one fade run at a time, so pressing both buttons quickly still gives
    // a single answer.
    void Answer(bool accepted) { StartRoutine(m_Closing, IfRunning::Abort, FadeOut(accepted)); }

    Routine FadeOut(bool accepted)
    {
        co_await Tween::Fade(Object(), 0, kFadeSeconds);
        Object().Destroy();
        m_OnAnswer(accepted);
    }

    std::function<void(bool)> m_OnAnswer;
    RoutineHandle m_Closing;
};

// Without an error the completion receives an empty optional, which stands for success.
void CompleteNextFrame(IConsentService::Completion done, std::optional<std::string> error = {})
{
    Engine::Current().Post([done = std::move(done), error = std::move(error)] { done(error); });
}

} // namespace

LocalConsentService::LocalConsentService(bool consentRequired, std::filesystem::path preferencesFile)
    : m_ConsentRequired(consentRequired)
    , m_File(std::move(preferencesFile))
{
    // A malformed file leaves the table empty, as if nothing had been answered, and the next save
    // writes over it.
    try {
        if (const std::optional<std::string> text = ReadFile(m_File))
            m_Preferences = FromJson<decltype(m_Preferences)>(*text);
    } catch (const JsonError& error) {
        Log::Error("[Consent] Ignoring " + m_File.string() + ": " + error.what());
    }
}

ConsentStatus LocalConsentService::Status() const
{
    if (!m_ConsentRequired)
        return ConsentStatus::NotRequired;
    // Any stored text counts as an answer, so a refusal gives Obtained too, and the status does
    // not tell which answer was given.
    return GetString(kPurposeConsentsKey).empty() ? ConsentStatus::Required : ConsentStatus::Obtained;
}

PrivacyOptionsStatus LocalConsentService::PrivacyOptions() const
{
    return m_ConsentRequired ? PrivacyOptionsStatus::Required : PrivacyOptionsStatus::NotRequired;
}

void LocalConsentService::Refresh(Completion done)
{
    CompleteNextFrame(std::move(done));
}

void LocalConsentService::PrepareForm(Completion done)
{
    CompleteNextFrame(std::move(done));
}

void LocalConsentService::ShowForm(Completion done)
{
    Scenes& scenes = Engine::Current().GetScenes();
    // The second caller gets an error, while the form on screen keeps the completion of the first.
    if (!scenes.FindAll<ConsentForm>().empty()) {
        CompleteNextFrame(std::move(done), "The form is on screen already");
        return;
    }
    SceneObject& form = scenes.Instantiate("ads/ConsentForm");
    form.KeepAcrossScenes();
    form.Add<ConsentForm>([this, done = std::move(done)](bool accepted) {
        // Stored before the completion runs, so a caller that reads the status there already finds
        // the answer.
        StoreAnswer(accepted);
        done(std::nullopt);
    });
}

void LocalConsentService::Reset()
{
    // With the answer gone, the status is Required again wherever consent is required.
    m_Preferences.clear();
    Save();
}

std::string LocalConsentService::GetString(std::string_view key) const
{
    const auto found = m_Preferences.find(std::string(key));
    // A missing key and a stored empty text look the same to the caller.
    return found == m_Preferences.end() ? std::string() : found->second;
}

int LocalConsentService::GetInt(std::string_view key) const
{
    // A missing key, or a text that is not a number, reads as 0.
    return ParseInt(GetString(key)).value_or(0);
}

void LocalConsentService::Delete(std::string_view key)
{
    // The file is written only if the key was there to remove.
    if (m_Preferences.erase(std::string(key)) > 0)
        Save();
}

void LocalConsentService::StoreAnswer(bool accepted)
{
    // Both keys get one character for each purpose: eleven times '1' for a yes, eleven times '0'
    // for a no.
    for (std::string_view key : {kPurposeConsentsKey, kPurposeLegitimateInterestsKey})
        m_Preferences[std::string(key)] = std::string(kPurposeCount, accepted ? '1' : '0');
    Save();
}

void LocalConsentService::Save() const
{
    // A failure to make the folder is not looked at here, because the write below then fails and
    // is logged.
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(m_File.parent_path(), reportedByTheWrite);
    // A failed write leaves the table in memory as it is, so the answer holds until the program
    // ends and is lost after that.
    if (const WriteResult written = WriteFileAtomically(m_File, ToJson(m_Preferences)); !written)
        Log::Error("[Consent] The answer was not saved: " + written.Error);
}

} // namespace Platform
