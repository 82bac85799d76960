/*
 * Keeps used copies of templates in one queue per template, under an id computed from the
 * template's path. Create takes the oldest resting copy that still lives or instantiates a new
 * one, and Recycle puts a copy back through Rest, which queues it and moves it under the bin.
 * Recycler finds the queue by the TemplateID in the PoolingObject, SimpleRecycler by the mark that
 * Make adds. A timed routine trims the queues.
 */
#include "toolkit/essentials/Recycler.h"

#include "engine/Engine.h"
#include "engine/base/Encoding.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <stdexcept>

namespace Kestrivo::Essentials {
namespace {

constexpr int kMostDestroyedAtOnce = 10;

struct CopyCounter {
    int Count = 0;
};

// How a SimpleRecycler knows which queue a copy returns to.
struct TemplateMark : Component {
    int TemplateID = 0;
};

// Runs for new and reused copies alike, so OnCreation is called at each hand-out, not once in a
// copy's life.
PoolingObject& HandOut(PoolingObject& item, int templateID)
{
    item.TemplateID = templateID;
    item.Instantiated = true;
    item.OnCreation();
    return item;
}

} // namespace

void RecycleQueue::Enqueue(SceneObject& item)
{
    if (std::ranges::find(m_Queue, &item, &Ref<SceneObject>::Get) != m_Queue.end())
        throw std::logic_error("Tried to recycle an existing item");
    m_Queue.emplace_back(item);
}

SceneObject* RecycleQueue::Dequeue()
{
    // References to copies that were destroyed while they rested are dropped on the way.
    while (!m_Queue.empty()) {
        SceneObject* item = m_Queue.front().Get();
        m_Queue.pop_front();
        if (item && !item->IsDoomed())
            return item;
    }
    return nullptr;
}

void RecycleQueue::Cleanup()
{
    // With a limit of 10 and 25 resting, one pass leaves 15 and the next 10. The cap spreads the
    // cost of destruction over several passes; entries whose object is already gone count towards
    // it too.
    for (int destroyed = 0; m_MaxObjects > 0 && Count() > m_MaxObjects && destroyed < kMostDestroyedAtOnce;
         ++destroyed) {
        if (m_Queue.front())
            m_Queue.front()->Destroy();
        m_Queue.pop_front();
    }
}

int RecyclerBase::IdentityOf(std::string_view templatePath)
{
    return Crc32(templatePath);
}

void RecyclerBase::Configure(const Element& element)
{
    element.Read("bin", m_BinName);
    element.Read("cleanup-delay", CleanupDelay);
    element.Read("max-objects", DefaultMaxObjects);
}

void RecyclerBase::OnWake()
{
    RecycleBin = m_BinName.empty() ? Object() : Find(m_BinName);
}

void RecyclerBase::OnStart()
{
    if (CleanupDelay > 0)
        StartRoutine(CleanUpForever());
}

Routine RecyclerBase::CleanUpForever()
{
    for (;;) {
        co_await Seconds(CleanupDelay);
        for (auto& [templateID, queue] : m_Bin)
            queue.Cleanup();
    }
}

RecycleQueue& RecyclerBase::QueueOf(int templateID, int maxObjects)
{
    return m_Bin.try_emplace(templateID, maxObjects).first->second;
}

SceneObject* RecyclerBase::TakeResting(int templateID)
{
    const auto queue = m_Bin.find(templateID);
    return queue != m_Bin.end() ? queue->second.Dequeue() : nullptr;
}

void RecyclerBase::Rest(int templateID, SceneObject& item)
{
    QueueOf(templateID, DefaultMaxObjects).Enqueue(item);
    item.SetParent(RecycleBin.Get());
}

PoolingObject& Recycler::Create(std::string_view templatePath)
{
    const int templateID = IdentityOf(templatePath);
    const SceneObject* resting = TakeResting(templateID);
    return resting ? HandOut(resting->Get<PoolingObject>(), templateID) : PreWarm(templatePath);
}

void Recycler::Recycle(PoolingObject& item)
{
    if (!item.Instantiated)
        return;
    item.Instantiated = false;
    Rest(item.TemplateID, item.Object());
    item.OnRecycled();
}

PoolingObject& Recycler::PreWarm(std::string_view templatePath)
{
    PoolingObject& item = Engine::Current().GetScenes().Instantiate(templatePath).Get<PoolingObject>();
    // The counter sits in an engine slot, not in the recycler, so the ids run on across recyclers.
    // It is raised before use, which makes the first id 1 and leaves 0 free.
    item.PoolingObjectID = ++Engine::Current().Slot<CopyCounter>().Count;
    return HandOut(item, IdentityOf(templatePath));
}

Routine Recycler::InitializeQueue(std::string templatePath, int maxObjects, int preWarmAmount)
{
    QueueOf(IdentityOf(templatePath), maxObjects);
    // The smaller number wins: a limit of 10 and an amount of 25 make 10 copies. A limit of 0
    // makes none, although clean-up treats such a queue as unlimited.
    for (int made = 0; made < std::min(maxObjects, preWarmAmount); ++made) {
        co_await NextFrame();
        // PreWarm hands the copy out, so it gets OnCreation and then OnRecycled before its first
        // real use.
        Recycle(PreWarm(templatePath));
    }
}

SceneObject& SimpleRecycler::Create(std::string_view templatePath)
{
    SceneObject* resting = TakeResting(IdentityOf(templatePath));
    return resting ? *resting : Make(templatePath);
}

void SimpleRecycler::Recycle(SceneObject& item)
{
    Rest(item.Get<TemplateMark>().TemplateID, item);
}

void SimpleRecycler::InitializeQueue(std::string_view templatePath, int maxObjects, int preWarmAmount)
{
    InitializeQueue(IdentityOf(templatePath), maxObjects);
    for (int made = 0; made < std::min(maxObjects, preWarmAmount); ++made)
        Recycle(Make(templatePath));
}

SceneObject& SimpleRecycler::Make(std::string_view templatePath)
{
    SceneObject& item = Engine::Current().GetScenes().Instantiate(templatePath);
    // The mark stays on the copy through reuse, so only a new copy needs it.
    item.Add<TemplateMark>().TemplateID = IdentityOf(templatePath);
    return item;
}

void SimpleRecycler::OnStart()
{
    RecyclerBase::OnStart();
    RecycleBin->SetActive(false);
}

} // namespace Kestrivo::Essentials
