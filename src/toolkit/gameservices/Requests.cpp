/*
 * Builds each kind of request from a fixed table row and, where it has one, a JSON body. A
 * constructor passes both to its base class, which keeps its own copy of the row, so the shared
 * table stays unchanged. Path, method, tokens and time-out are read back through that base class
 * when the request is sent. Bodies are written by Body, except that LogAdRequests takes finished
 * JSON text.
 */
#include "toolkit/gameservices/Requests.h"

#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "platform/IDevice.h"

#include <initializer_list>
#include <utility>
#include <variant>

namespace Kestrivo::GameServices {
namespace {

using namespace std::chrono_literals;
using enum HttpMethod;
using enum TokenType;

// clang-format off
//                                           path                           method  tokens          time-out  retries
const RequestKind kRegisterDevice           {"/auth/registerdevice/",       POST,   NONE,           30s,      1};
const RequestKind kStartSession             {"/auth/startsession/",         POST,   DEVICE,         30s,      1};
const RequestKind kSetPushToken             {"/auth/settoken/",             POST,   SESSION,        30s,      1};
// Tokens are bit flags: SESSION | USER is 2 | 4 = 6, which asks for both kinds and not for either
// one.
const RequestKind kUpdateAdSettings         {"/auth/settracking/",          POST,   SESSION | USER, 5s,       0};
const RequestKind kLoginUser                {"/users/getanon",              GET,    SESSION,        5s,       0};
const RequestKind kRefreshAuthentication    {"/users/refreshauth",          POST,   SESSION | USER, 5s,       0};
const RequestKind kGetCountry               {"/get-country/",               GET,    NONE,           5s,       0};
// The {0} stays in the path until BuildURL puts the app's id there, so this row needs a request
// derived from BaseProjectDependentRequest.
const RequestKind kLogAdRequests            {"/game/{0}/log/adrequests",    POST,   SESSION | USER, 5s,       0};
// ForGame fills {game} in the constructor, because BuildURL of BaseServiceRequest returns the
// address as it is.
const RequestKind kGetOurGames              {"/game/{game}/get/moregames",  POST,   SESSION | USER, 5s,       0};
const RequestKind kGetUserInfo              {"/users/getinfo",              POST,   SESSION | USER, 5s,       0};
const RequestKind kChangeIcon               {"/users/changeicon",           POST,   SESSION | USER, 5s,       0};
const RequestKind kChangeUserInfo           {"/users/changeinfo",           POST,   SESSION | USER, 5s,       0};
const RequestKind kChangeNickname           {"/users/changenickname",       POST,   SESSION | USER, 5s,       0};
const RequestKind kVerifyNickname           {"/users/verifynickname",       POST,   SESSION,        5s,       0};
// clang-format on

using BodyField = std::pair<std::string_view, std::variant<std::string_view, int, bool>>;

// Members are written in the order given, and std::visit passes each value on in its own type, so
// an icon of 7 goes in as an int and not as text. The string views only borrow, so the texts
// behind them must live until the call returns.
std::string Body(std::initializer_list<BodyField> fields)
{
    JsonWriter body;
    body.BeginObject();
    for (const BodyField& field : fields)
        std::visit([&](const auto& value) { body.Member(field.first, value); }, field.second);
    body.EndObject();
    return body.Text();
}

// Screen sizes are cut to whole numbers and sent as text: 1170.5 becomes "1170". The temporaries
// from std::to_string live until Body has returned, which is long enough for the views on them.
std::string SessionBody(std::string_view locale, std::string_view pushToken)
{
    const DeviceFacts& device = Engine::Current().Service<IDevice>().Facts();
    const Vec2 screen = Engine::Current().ScreenSize();
    return Body({
        {"network_status", "wifi"},
        {"device_model", device.Model},
        {"device_vendor", device.GraphicsVendor},
        {"screen_width", std::to_string(static_cast<int>(screen.X))},
        {"os_version", device.OperatingSystem},
        {"locale", locale},
        {"screen_height", std::to_string(static_cast<int>(screen.Y))},
        {"os_name", device.OperatingSystem},
        {"push_token", pushToken},
    });
}

// The row comes in by value, so the table keeps its {game} mark for the next call. The name is
// trimmed before it is encoded, or outer spaces would become part of the path: " a b " gives
// /game/a%20b/get/moregames.
RequestKind ForGame(RequestKind kind, std::string_view game)
{
    kind.Path = Replace(kind.Path, "{game}", PercentEncode(Trim(game)));
    return kind;
}

} // namespace

RegisterDevice::RegisterDevice(std::string_view deviceID, std::string_view appID, std::string_view appVersion,
                               std::string_view pushToken)
    : BaseServiceRequest(kRegisterDevice, Body({{"app_version", appVersion},
                                                {"app_platform", "0"},
                                                {"device_udid", deviceID},
                                                {"app_id", appID},
                                                {"push_token", pushToken}}))
{
}

StartSession::StartSession(std::string_view locale, std::string_view pushToken)
    : BaseServiceRequest(kStartSession, SessionBody(locale, pushToken))
{
}

LoginUser::LoginUser()
    : BaseServiceRequest(kLoginUser)
{
}

RefreshAuthentication::RefreshAuthentication(std::string_view refreshToken)
    : BaseServiceRequest(kRefreshAuthentication, Body({{"refresh_token", refreshToken}}))
{
}

SetPushToken::SetPushToken(std::string_view pushToken)
    : BaseServiceRequest(kSetPushToken, Body({{"push_token", pushToken}}))
{
}

UpdateAdSettings::UpdateAdSettings(bool trackPermission, std::string_view aquisitionSource)
    : BaseServiceRequest(kUpdateAdSettings,
                         Body({{"tracking_permission", trackPermission}, {"aquisition_source", aquisitionSource}}))
{
}

GetCountryService::GetCountryService()
    : BaseServiceRequest(kGetCountry)
{
}

// The text is the whole body, and GetData returns the same text, so an entry replayed from the
// offline list carries the body it was saved with.
LogAdRequests::LogAdRequests(std::string jsonString)
    : BaseProjectDependentRequest(kLogAdRequests, std::move(jsonString))
{
}

GetOurGames::GetOurGames(std::string_view languageCode, std::string_view game)
    : BaseServiceRequest(ForGame(kGetOurGames, game), languageCode.empty() ? "" : Body({{"l", languageCode}}))
{
}

GetUserInfo::GetUserInfo()
    : BaseServiceRequest(kGetUserInfo)
{
}

ChangeIcon::ChangeIcon(int imageID)
    : BaseServiceRequest(kChangeIcon, Body({{"icon", imageID}}))
{
}

ChangeUserInfo::ChangeUserInfo(std::string_view countryCode, int icon)
    : BaseServiceRequest(kChangeUserInfo, Body({{"country_code", countryCode}, {"icon", icon}}))
{
}

ChangeNickname::ChangeNickname(std::string_view newNickname)
    : BaseServiceRequest(kChangeNickname, Body({{"nickname", newNickname}}))
{
}

// An empty list is not the same as no list: emplace makes Headers hold a value, and a later
// SetHeader would add to that list.
VerifyNickname::VerifyNickname(std::string_view nickname)
    : BaseServiceRequest(kVerifyNickname, Body({{"nickname", nickname}}))
{
    // This one goes out without the common headers.
    Headers.emplace();
}

} // namespace Kestrivo::GameServices
