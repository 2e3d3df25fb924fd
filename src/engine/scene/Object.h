// A node of the scene: a name, a place relative to its parent, components and children.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Component;

class Object final : public Tracked {
public:
    /// An empty, active object under `parent`, or at the top of the scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    std::string name;
    std::string tag;
    std::string layer;  ///< What casts and triggers filter by.

    Vec2 position{0, 0};  ///< Relative to the parent; for a widget, to its anchor.
    float rotation = 0;
    Vec2 scale{1, 1};
    Vec2 anchor{0, 0};  ///< Where `position` counts from, in the parent's space. Widget layout sets it.

    /// Added to the place when drawing, so that a body is seen between its last two steps. Physics sets them.
    Vec2 drawnOffset{0, 0};
    float drawnTurn = 0;

    Matrix LocalMatrix() const { return Matrix::From(anchor + position, rotation, scale); }
    Matrix WorldMatrix() const;
    Matrix DrawnLocalMatrix() const {
        return Matrix::From(anchor + position + drawnOffset, rotation + drawnTurn, scale);
    }
    Matrix DrawnMatrix() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);

    /// Null at the top of the scene.
    Object* Parent() const;
    /// In drawing order. Copy the list before a loop that reparents.
    const std::vector<Object*>& Children() const { return children; }
    /// Keeps the local place, so the object moves with the change. Null means the top of the scene.
    void SetParent(Object* newParent);
    /// Keeps the world position and rotation.
    void SetParentInPlace(Object* newParent);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    /// The descendant at a path such as "Panel/Title", or null.
    Object* FindChild(std::string_view path) const;
    /// The names from the top of the scene down, joined by slashes.
    std::string Path() const;

    /// The object's own switch.
    bool IsActiveSelf() const { return isActiveSelf; }
    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return isActive; }
    /// Runs the enable or disable hooks before it returns.
    void SetActive(bool active);

    /// Disables at once; the destruction hooks run and the memory goes at the end of the frame.
    void Destroy();
    /// Moves the object to the top of the scene and carries it over scene loads.
    void KeepAcrossScenes();

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Adds a component and runs its creation and enable hooks.
    template <class T>
    T& Add() {
        return static_cast<T&>(AddAndWake(std::make_unique<T>()));
    }

    /// The first component that is a T, which may be an interface; or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = As<T>(component)) return match;
        }
        return nullptr;
    }

    /// Like Get, but having none is an error.
    template <class T>
    T& Require() const {
        if (auto* component = Get<T>()) return *component;
        FailOnMissing(typeid(T));
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* component = Get<T>();
        return component || !parent ? component : parent->GetInParents<T>();
    }

    /// On this object and all its descendants, active or not, depth first.
    template <class T>
    std::vector<T*> GetInChildren() const {
        std::vector<T*> found;
        for (auto* component : AllComponents()) {
            if (auto* match = As<T>(component)) found.push_back(match);
        }
        return found;
    }

    /// This object and its descendants, depth first.
    std::vector<Object*> Tree();

private:
    friend class World;
    friend class Template;

    Object(std::string name, Object* parent);

    /// Passes over a component that was removed, but not over those of a destroyed object, which lasts the frame.
    template <class T, class Pointer>
    static T* As(const Pointer& component) {
        const bool isRemoved = component->IsDestroyed() && !component->object->IsDestroyed();
        return isRemoved ? nullptr : component->template As<T>();
    }

    Component& Attach(std::unique_ptr<Component> component);
    Component& AddAndWake(std::unique_ptr<Component> component);
    std::vector<Component*> AllComponents() const;
    bool IsInDestroyedTree() const { return isDestroyed || (parent && parent->IsInDestroyedTree()); }
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& changed);
    [[noreturn]] void FailOnMissing(const std::type_info& type) const;

    Object* parent;
    std::vector<Object*> children;  ///< Owned.
    std::vector<std::unique_ptr<Component>> components;
    bool isActiveSelf = true;
    bool isActive = true;
    bool isKept = false;
};

}  // namespace Engine
