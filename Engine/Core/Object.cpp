#include "Engine/Core/Object.h"

#include "Engine/Core/Teardown.h"

#include <vector>

namespace Engine {

namespace {
uint64_t g_nextId = 1;

std::vector<std::weak_ptr<bool>>& PendingTokens() {
    static std::vector<std::weak_ptr<bool>> tokens;
    return tokens;
}
std::vector<Object*>& Pending() {
    static std::vector<Object*> pending;
    return pending;
}
} // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : name_(std::move(name)), id_(g_nextId++), alive_(std::make_shared<bool>(true)) {}

Object::~Object() {
    *alive_ = false;
}

void Object::Destroy(Object* object) {
    if (!object || object->marked_) return;
    object->marked_ = true;
    object->Marked();
    Pending().push_back(object);
    PendingTokens().push_back(object->alive_);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    if (!object->marked_) {
        object->marked_ = true;
        object->Marked();
    }
    Teardown teardown;
    teardown.Add(object);
    teardown.Run();
}

void Object::FlushDestroyed() {
    // Destroying one object may queue others (children, components); keep going until quiet.
    while (!Pending().empty()) {
        std::vector<Object*> batch;
        std::vector<std::weak_ptr<bool>> tokens;
        batch.swap(Pending());
        tokens.swap(PendingTokens());
        // One teardown for the whole batch: what goes in the same frame may look at each other
        // until the end.
        Teardown teardown;
        for (size_t i = 0; i < batch.size(); ++i) {
            auto token = tokens[i].lock();
            if (token && *token) teardown.Add(batch[i]);
        }
        teardown.Run();
    }
}

} // namespace Engine
