#pragma once
// The frame loop. One Step() is one frame:
//   time advances -> FrameStart hooks -> main-thread work -> Input hooks -> Start of new
//   components -> Update -> routines -> AfterUpdate hooks (tweens) -> LateUpdate -> scene loads
//   -> end-of-frame destruction -> Render hooks -> FrameEnd hooks (audio, automation).
#include <functional>

namespace lt::platform {

class Component;

class Engine {
public:
    enum class Phase { FrameStart, Input, AfterUpdate, Render, FrameEnd };

    static void Step(double unscaledDelta);

    static int AddHook(Phase phase, std::function<void()> hook);
    static void RemoveHook(int id);

    // Application events, delivered to every live component.
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    // Delivers OnApplicationQuit once; afterwards IsQuitting() is true.
    static void SendApplicationQuit();
    static bool IsQuitting();

    // Something (the back key on the home screen, a script) asks the app to end.
    static void RequestQuit();
    static bool QuitRequested();

    // Tears the world down: every object destroyed, hooks kept. Tests call it between cases.
    static void Reset();

    // Frame loop bookkeeping (used by GameObject).
    static void RegisterComponent(Component* c);
    static void UnregisterComponent(Component* c);
    static void QueueStart(Component* c);
    static void QueueDestroy(class Object* object);
    static void FlushDestroyQueue();
    static int LiveComponentCount();
};

}  // namespace lt::platform
