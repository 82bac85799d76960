// Reuses copies of templates, such as the rows of a list, and now and then destroys those that rest beyond a limit.
// A template is named by its path. Attributes: bin (the child under which copies rest), cleanup-delay, max-objects.
#pragma once

#include "engine/scene/Component.h"
#include "toolkit/Namespace.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace Kestrivo::Essentials {

// On the root of a template that a Recycler pools. Showing, hiding and resetting it is left to its two callbacks.
class PoolingObject : public Component {
public:
    virtual void OnCreation() {}
    virtual void OnRecycled() {}

    // Unique among all copies; 0 when no pool made the object.
    int PoolingObjectID = 0;
    int TemplateID = 0;
    // Whether it is handed out.
    bool Instantiated = false;
};

// The resting copies of one template, oldest first.
class RecycleQueue {
public:
    // With a limit of 0 or less, clean-up keeps them all.
    explicit RecycleQueue(int maxObjects)
        : m_MaxObjects(maxObjects)
    {
    }

    int Count() const { return static_cast<int>(m_Queue.size()); }
    // Throws when the copy rests here already.
    void Enqueue(SceneObject& item);
    // Null when none is left.
    SceneObject* Dequeue();
    void Cleanup();

private:
    std::deque<Ref<SceneObject>> m_Queue;
    int m_MaxObjects;
};

// What the two recyclers share: the queues, the bin and the clean-up.
class RecyclerBase : public Component {
public:
    // The recycler's own object, unless its template names another.
    Ref<SceneObject> RecycleBin;
    // In seconds; 0 or less turns clean-up off.
    float CleanupDelay = 10;
    int DefaultMaxObjects = 10;

protected:
    static int IdentityOf(std::string_view templatePath);

    void OnStart() override;
    // A queue that exists keeps its limit.
    RecycleQueue& QueueOf(int templateID, int maxObjects);
    SceneObject* TakeResting(int templateID);
    void Rest(int templateID, SceneObject& item);

private:
    void Configure(const Element& element) override;
    void OnWake() override;
    Routine CleanUpForever();

    std::string m_BinName;
    std::map<int, RecycleQueue> m_Bin;
};

class Recycler : public RecyclerBase {
public:
    // A reused copy stays under the bin until the caller moves it.
    PoolingObject& Create(std::string_view templatePath);
    // Ignores an object that is not handed out.
    void Recycle(PoolingObject& item);
    // Always a new copy.
    PoolingObject& PreWarm(std::string_view templatePath);
    // Fills a queue ahead of use, one copy a frame.
    Routine InitializeQueue(std::string templatePath, int maxObjects, int preWarmAmount);
};

// For any template, with no callbacks. It hides its resting copies by deactivating the bin, so give it one.
class SimpleRecycler : public RecyclerBase {
public:
    SceneObject& Create(std::string_view templatePath);
    // The object must come from Create.
    void Recycle(SceneObject& item);
    void InitializeQueue(std::string_view templatePath, int maxObjects, int preWarmAmount);
    void InitializeQueue(int templateID, int maxObjects) { QueueOf(templateID, maxObjects); }

private:
    static SceneObject& Make(std::string_view templatePath);

    void OnStart() override;
};

} // namespace Kestrivo::Essentials
