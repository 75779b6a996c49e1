#pragma once

#include <string>

namespace rt {

class SceneObject;

/// A reference to a template by name. The template's tree lives in the template store for
/// the whole process, so the root pointer stays valid.
struct TemplateRef {
    std::string name;
    const SceneObject* root = nullptr;

    explicit operator bool() const { return root != nullptr; }
};

}  // namespace rt
