#pragma once

#include <string>

namespace rt {

class FieldVisitor;
struct Services;

/// An authored, read-only asset (enemy data, gun data, start-up settings). Instances point
/// at assets; assets never change at run time.
class DataAsset {
public:
    virtual ~DataAsset() = default;

    virtual void VisitFields(FieldVisitor& visitor) = 0;
    /// Runs once when the application loads the asset among its start-up assets.
    virtual void OnLoad(Services& services) const { (void)services; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

/// The untyped part of a reference to a data asset by name.
class AssetRefBase {
public:
    std::string name;

    const DataAsset* GetAsset() const { return _asset; }
    bool Accepts(const DataAsset& asset) const { return _accepts(asset); }
    void Set(const DataAsset* asset) { _asset = asset; }

protected:
    using AcceptsFunction = bool (*)(const DataAsset&);
    explicit AssetRefBase(AcceptsFunction accepts) : _accepts(accepts) {}

private:
    const DataAsset* _asset = nullptr;
    AcceptsFunction _accepts;
};

/// A reference to a data asset of type T.
template <class T>
class AssetRef : public AssetRefBase {
public:
    AssetRef() : AssetRefBase(&AcceptsT) {}

    const T* Get() const { return static_cast<const T*>(GetAsset()); }
    const T* operator->() const { return Get(); }
    const T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    static bool AcceptsT(const DataAsset& asset) {
        return dynamic_cast<const T*>(&asset) != nullptr;
    }
};

}  // namespace rt
