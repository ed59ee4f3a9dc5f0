#pragma once
// The world: every live object, the frame loop and its phases, deferred destroy,
// scene loading, templates and scene-wide look-ups.
//
// One frame, in this order:
//   1. input read                      (systems of phase InputRead)
//   2. fixed steps due, 0.02 s each: pending starts, OnFixedStep, then the routines
//      waiting for a fixed step
//   3. pointer press, release, tap, clicks (systems of phase InputDispatch)
//   4. pending starts, OnFrame
//   5. timed calls due (in time order, with catch-up)
//   6. routines waiting on seconds, a frame or a condition; background loads advance
//   7. tweens and animation clips      (systems of phase Animate)
//   8. OnLateFrame
//   9. draw                            (systems of phase Draw)
//  10. routines waiting for the end of the frame
//  11. deferred destroys
//  12. a requested scene change        (systems of phase SceneChange run before it)
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/hot.h"
#include "platform/core/object.h"

namespace engine {

enum class Phase { InputRead, InputDispatch, Animate, Draw, SceneChange, Reset };

class LoadOperation {
public:
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::string sceneName;
    int framesRun = 0;
};

using SceneBuilder = std::function<void()>;
using TemplateBuilder = std::function<Object*()>;

namespace detail {
// Moves whenever an object turns active or inactive in the scene, or objects die. Read
// inline: components compare it every step.
inline constinit unsigned long long activitySerial = 1;
// Moves whenever something a resting component may read could have changed (see
// Behaviour::Rest): activity, the store, a script command, an input event, an object made.
inline constinit unsigned long long wakeSerial = 1;
}  // namespace detail

class World {
public:
    // Objects.
    static Object* CreateObject(std::string name, Object* parent = nullptr);
    static Object* CreateObject(std::string name, Object* parent, Layer layer);
    // Deferred to the end of the frame; children go with it.
    static void Destroy(Object* obj);
    static void Destroy(Behaviour* component);
    // Kept across scene loads (roots only; a child's root is kept instead).
    static void Keep(Object* obj);

    // Look-ups over active objects of the current scene and the kept objects.
    static Object* Find(std::string_view name);
    // A scene-wide find of the first name, then children by the rest of the path.
    static Object* FindPath(std::string_view path);
    static Object* FindWithTag(std::string_view tag);
    static std::vector<Object*> FindAllWithTag(std::string_view tag);
    static std::vector<Object*> FindAllNamed(std::string_view name);
    template <class T>
    static T* FindObjectOfType() {
        for (Object* o : Objects())
            if (o->activeInHierarchy())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType() {
        std::vector<T*> out;
        for (Object* o : Objects())
            if (o->activeInHierarchy())
                for (T* t : o->GetComponents<T>()) out.push_back(t);
        return out;
    }
    // Every live object in creation order (active or not).
    static const std::vector<Object*>& Objects();
    static std::vector<Object*> Roots();

    // Templates by path ("QeltGDPR/Agreement"). An instance is named after the
    // template with "(Clone)" appended.
    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    static bool HasTemplate(std::string_view path);
    static Object* Instantiate(std::string_view path, Object* parent = nullptr);
    // Builds a template under a parent keeping the plain name, at local position 0, no
    // rotation, unit scale, in the parent's layer, active.
    static Object* AddChildFromTemplate(Object* parent, std::string_view path);

    // Scenes. Loading replaces the current scene at the end of the frame.
    static void RegisterScene(std::string name, SceneBuilder builder);
    static const std::vector<std::string>& SceneNames();
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<LoadOperation> LoadSceneAsync(std::string_view name);
    // Now, outside the frame (script driver and tests).
    static void LoadSceneNow(std::string_view name);
    static const std::string& ActiveSceneName();
    static bool SceneChangePending();

    // Runs one frame of realDelta seconds.
    KV_HOT static void Frame(double realDelta);
    // Runs frames of 1/fps until at least one fixed step has run.
    static void RunToFixedStep(double fps = 60);

    static void SendAppPause(bool paused);
    static void SendAppQuit();

    // Everything gone (kept objects included), time back to zero. Systems of phase
    // Reset run so that other modules drop their state too.
    static void Reset();

    // Hooks for the other platform modules, run in the named phase.
    static void AddSystem(Phase phase, std::function<void()> fn);

    static bool Building();

    // Moves whenever any object becomes active or inactive in the scene and whenever
    // objects are freed: what is derived from objects' activity holds while it stays put.
    static unsigned long long ActivitySerial() { return detail::activitySerial; }
    // Brings every resting component back into its walks from the next walk on. The store,
    // the script driver and input delivery call it; so may any code that changes what a
    // resting step reads without moving the activity serial.
    static void WakeResting() { ++detail::wakeSerial; }
};

// Holds awakening while a tree is built, then awakens the new objects in creation order.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
};

}  // namespace engine
