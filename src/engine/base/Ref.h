// A reference that knows when its target is gone. The scene owns objects and components; everyone else holds a Ref.
// Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace Keel {

// Base of everything a Ref can point at.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() = default;
    ~Referable() { *m_Alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target)
        : m_Target(&target)
        , m_Alive(static_cast<const Referable&>(target).m_Alive)
    {
    }
    Ref(T* target)
        : Ref(target ? Ref(*target) : Ref())
    {
    }
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
        : Ref(other.Get())
    {
    }

    T* Get() const { return m_Alive && *m_Alive ? m_Target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    // Following an empty reference throws, so a mistake costs one callback and not the game.
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!*this)
            throw std::logic_error("Followed a reference to an object that is gone");
        return *m_Target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* m_Target = nullptr;
    std::shared_ptr<const bool> m_Alive;
};

} // namespace Keel
