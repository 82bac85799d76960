// The kinds of request that the backend knows, and the replies that are read. Requests.cpp has their paths, tokens
// and bodies. The keys are the backend's, odd spellings included.
#pragma once

#include "toolkit/gameservices/ServiceRequest.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrivo::GameServices {

// The authorization chain, which the client runs by itself.

// Answered with an InstallationKey.
struct RegisterDevice final : BaseServiceRequest {
    RegisterDevice(std::string_view deviceID, std::string_view appID, std::string_view appVersion,
                   std::string_view pushToken);
};

// Answered with a SessionKey.
struct StartSession final : BaseServiceRequest {
    StartSession(std::string_view locale, std::string_view pushToken);
};

// These two are answered with a LoginResult.
struct LoginUser final : BaseServiceRequest {
    LoginUser();
};

struct RefreshAuthentication final : BaseServiceRequest {
    explicit RefreshAuthentication(std::string_view refreshToken);
};

// The device and the game.

struct SetPushToken final : BaseServiceRequest {
    explicit SetPushToken(std::string_view pushToken);
};

struct UpdateAdSettings final : BaseServiceRequest {
    UpdateAdSettings(bool trackPermission, std::string_view aquisitionSource);
};

struct NetCountryResponse {
    std::string country;

    void Fields(auto& field) { field("country", country); }
};

// Answered with a NetCountryResponse.
struct GetCountryService final : BaseServiceRequest {
    GetCountryService();
};

// An upload that fails is not worth keeping, so it never asks to be.
struct LogAdRequests final : BaseProjectDependentRequest, IOfflineService {
    explicit LogAdRequests(std::string jsonString);

    bool IsNew() const override { return false; }
    void SetData(std::string data) override { SetJson(std::move(data)); }
    std::string GetData() const override { return GetJson(); }
};

struct GetOurGames final : BaseServiceRequest {
    struct GameItem {
        int id = 0;
        std::string name;
        int position = 0;
        std::string icon;
        std::string ios;
        std::string android;
        std::int64_t last_updated_timestamp = 0;

        void Fields(auto& field)
        {
            field("id", id);
            field("name", name);
            field("position", position);
            field("icon", icon);
            field("ios", ios);
            field("android", android);
            field("last_updated_timestamp", last_updated_timestamp);
        }
    };

    struct Data {
        std::vector<GameItem> games;

        void Fields(auto& field) { field("games", games); }
    };

    struct Result {
        bool success = false;
        Data data;

        void Fields(auto& field)
        {
            field("success", success);
            field("data", data);
        }
    };

    GetOurGames(std::string_view languageCode, std::string_view game);
};

// The player's profile.

struct GetUserInfo final : BaseServiceRequest {
    struct UserInfo {
        std::string nickname;
        std::string country_code;
        int icon = 0;
        bool linked_facebook = false;
        bool linked_google = false;

        void Fields(auto& field)
        {
            field("nickname", nickname);
            field("country_code", country_code);
            field("icon", icon);
            field("linked_facebook", linked_facebook);
            field("linked_google", linked_google);
        }
    };

    GetUserInfo();
};

struct ChangeIcon final : BaseServiceRequest {
    explicit ChangeIcon(int imageID);
};

struct ChangeUserInfo final : BaseServiceRequest {
    ChangeUserInfo(std::string_view countryCode, int icon);
};

struct ChangeNickname final : BaseServiceRequest {
    struct ChangeNameResponse {
        bool success = false;
        std::string nickname;

        void Fields(auto& field)
        {
            field("success", success);
            field("nickname", nickname);
        }
    };

    explicit ChangeNickname(std::string_view newNickname);
};

struct VerifyNickname final : BaseServiceRequest {
    struct VerifyNameResponse {
        bool exists = false;
        std::string reason;
        std::string nickname;

        void Fields(auto& field)
        {
            field("exists", exists);
            field("reason", reason);
            field("nickname", nickname);
        }
    };

    explicit VerifyNickname(std::string_view nickname);
};

} // namespace Kestrivo::GameServices
