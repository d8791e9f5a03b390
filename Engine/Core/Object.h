// Base of everything the engine names: game objects, components and settings assets. Holds the
// name, a unique id and the life token that weak handles read, and routes destruction through
// the end-of-frame queue so the object lists never change while they are walked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    uint64_t InstanceId() const { return id_; }

    // Shared with weak handles; reads false once the object is gone.
    const std::shared_ptr<bool>& LifeToken() const { return alive_; }

    // Marks the object for destruction at the end of the frame. Marking twice is harmless.
    static void Destroy(Object* object);
    // Destroys at once; for tools and tests, never from inside a component callback.
    static void DestroyImmediate(Object* object);
    bool IsMarkedForDestroy() const { return marked_; }

    // Runs the queued destructions; the main loop calls it once per frame.
    static void FlushDestroyed();

protected:
    // Subclasses tear themselves down (callbacks, removal from their owner, freeing).
    virtual void DestroyNow() = 0;
    // Called once when the object is first marked.
    virtual void Marked() {}

private:
    friend class Teardown;
    std::string name_;
    uint64_t id_;
    std::shared_ptr<bool> alive_;
    bool marked_ = false;
};

} // namespace Engine
