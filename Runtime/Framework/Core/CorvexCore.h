// The framework's start-up: invariant number formatting, the persistent managers holder, the
// debugging overlays, and the start-up initialisers in dependency order; then, once the first
// scene has loaded, the load hooks. Also makes the scene components services keep under the holder.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Weak.h"
#include "Runtime/Framework/Core/InvokeOnAppLaunch.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace Corvex::Scripts::Systems {

struct StartupOptions {
    // Writes a line for each initialiser as it runs (verbose runs).
    bool logStartup = false;
};

class CorvexCore {
public:
    static constexpr const char* ManagersBehavioursParentName = "Systems Managers Behaviours";

    // Called once, before the first scene is loaded.
    static void Initialize(const StartupOptions& options = {});

    // The initialisers in the order to run them. A dependency found after its dependant moves
    // before it; two initialisers that need each other are reported and left as found.
    static std::vector<AppLaunchInitializer>
    OrderInitializers(std::vector<AppLaunchInitializer> initializers);
    static void InitializeManagers(const StartupOptions& options = {});

    // A new object under the managers holder, named after T's class with blanks before its inner
    // capitals ("Fade Game Manager Behaviour"), carrying a new T.
    template <class T> static T* InitializeManagerBehaviour() {
        auto* object = Engine::GameObject::Create(SpacedName(ClassNameOf(typeid(T))), BehavioursHolder());
        return object->AddComponent<T>();
    }
    // The template made under the holder with the spaced class name; null when it has no T.
    template <class T> static T* InitializeManagerBehaviour(const Engine::ObjectTemplate& prefab) {
        Engine::GameObject* object = prefab.Instantiate(BehavioursHolder());
        if (!object) return nullptr;
        object->SetName(SpacedName(ClassNameOf(typeid(T))));
        return object->GetComponent<T>();
    }

    // "FadeGameManagerBehaviour" -> "Fade Game Manager Behaviour".
    static std::string SpacedName(const std::string& className);
    // The unqualified class name of a type.
    static std::string ClassNameOf(const std::type_info& type);

    // The transform of the managers holder, made on first use.
    static Engine::Transform* BehavioursHolder();

    // Forgets the holder and the start-up (tests).
    static void Reset();

private:
    static inline Engine::Weak<Engine::GameObject> behavioursHolder_;
};

} // namespace Corvex::Scripts::Systems
