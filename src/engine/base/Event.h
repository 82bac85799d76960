// A list of listeners. Subscribing returns a value that unsubscribes when it dies, so a listener never outlives its
// owner. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Keel {

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> listener)
        : m_Listener(std::move(listener))
    {
    }
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    explicit operator bool() const { return m_Listener != nullptr; }
    void Reset() { m_Listener.reset(); }

private:
    std::shared_ptr<void> m_Listener;
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Subscription Subscribe(Listener listener)
    {
        std::erase_if(m_Listeners, [](const auto& entry) { return entry.expired(); });
        auto held = std::make_shared<Listener>(std::move(listener));
        m_Listeners.push_back(held);
        return Subscription(std::move(held));
    }

    // Calls the listeners in the order they subscribed. One that leaves meanwhile is skipped; one that joins waits
    // for the next time.
    void Raise(Args... args) const
    {
        for (const auto& entry : std::vector(m_Listeners)) {
            if (const auto listener = entry.lock())
                (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> m_Listeners;
};

} // namespace Keel
