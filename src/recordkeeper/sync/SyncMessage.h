// The handlers of the sync listener's commands. A command's action is the name of the class that handles it.
// The game has none; a developer adds one to the engine's SyncMessageRegistry before the listener starts.
#pragma once

#include "engine/base/Json.h"
#include "engine/base/TypeName.h"
#include "recordkeeper/Namespace.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace RecordKeeperVurl {

class ISyncMessage {
public:
    virtual ~ISyncMessage() = default;

    // Runs on the socket's thread. Work that touches the game must go through Engine::Post.
    virtual void OnReceived(const std::string& data) = 0;
    virtual std::string GetData() const = 0;
};

template <class T>
class BaseSyncMessage : public ISyncMessage {
public:
    BaseSyncMessage() = default;
    explicit BaseSyncMessage(T data)
        : m_Data(std::move(data))
    {
    }

    std::string GetData() const override
    {
        if constexpr (std::same_as<T, std::string>)
            return m_Data.value_or("");
        else
            return m_Data ? ToJson(*m_Data) : "";
    }

protected:
    std::optional<T> m_Data;
};

struct SyncMessageRegistry {
    template <std::derived_from<ISyncMessage> Handler>
    void Add()
    {
        Factories[TypeName(typeid(Handler))] = [] { return std::make_unique<Handler>(); };
    }

    std::map<std::string, std::function<std::unique_ptr<ISyncMessage>()>> Factories;
};

} // namespace RecordKeeperVurl
