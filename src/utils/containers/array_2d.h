#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/data/value_type.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace utils {

/// A grid that keeps the overlapping part of its contents when it is resized, with optional titles. Content writes it
/// as its two sizes and one flat list, in which (i, j) is at i + j * sizeI.
template <class T>
class Array2D {
public:
    int GetSizeI() const { return sizeI; }
    int GetSizeJ() const { return sizeJ; }

    void UpdateArray(int newSizeI, int newSizeJ) {
        if (newSizeI < 0 || newSizeJ < 0) {
            throw std::invalid_argument("A grid cannot have a negative size.");
        }
        std::vector<T> resized(static_cast<std::size_t>(newSizeI) * static_cast<std::size_t>(newSizeJ));
        for (int j = 0; j < std::min(sizeJ, newSizeJ); ++j) {
            std::copy_n(mArray.begin() + j * sizeI, std::min(sizeI, newSizeI), resized.begin() + j * newSizeI);
        }
        sizeI = newSizeI;
        sizeJ = newSizeJ;
        mArray = std::move(resized);
    }

    T& operator()(int i, int j) { return mArray[IndexOf(i, j)]; }
    const T& operator()(int i, int j) const { return mArray[IndexOf(i, j)]; }

    void ClearTitle() {
        mto_HorizontalTitle.clear();
        mto_VerticalTitle.clear();
    }
    /// The title of a vertical line of cells stands in the horizontal row of titles, and the other way round.
    void AddVerticalTitle(std::string title) { mto_HorizontalTitle.push_back(std::move(title)); }
    void AddHorizontalTitle(std::string title) { mto_VerticalTitle.push_back(std::move(title)); }
    const std::string& GetHorizontalTitle(int index) const { return mto_HorizontalTitle.at(index); }
    const std::string& GetVerticalTitle(int index) const { return mto_VerticalTitle.at(index); }
    bool HasHorizontalTitle(int index) const { return index >= 0 && index < std::ssize(mto_HorizontalTitle); }
    bool HasVerticalTitle(int index) const { return index >= 0 && index < std::ssize(mto_VerticalTitle); }

    void ReadJson(const engine::Json& json, engine::ReadContext& context) {
        context.AllowOnly(
            json, {"sizeI", "sizeJ", "mArray", "mto_HorizontalTitle", "mto_VerticalTitle", "mb_IsEditableSize"});
        engine::ReadMember(sizeI, json, "sizeI", context);
        engine::ReadMember(sizeJ, json, "sizeJ", context);
        engine::ReadMember(mArray, json, "mArray", context);
        engine::ReadMember(mto_HorizontalTitle, json, "mto_HorizontalTitle", context);
        engine::ReadMember(mto_VerticalTitle, json, "mto_VerticalTitle", context);
        engine::ReadMember(mb_IsEditableSize, json, "mb_IsEditableSize", context);
        if (sizeI < 0 || sizeJ < 0 || std::ssize(mArray) != std::int64_t{sizeI} * sizeJ) {
            context.Fail("mArray must hold sizeI times sizeJ elements");
        }
    }

    /// Whether the editor may change the size.
    bool IsEditableSize() const { return mb_IsEditableSize; }
    void SetIsEditableSize(bool isEditableSize) { mb_IsEditableSize = isEditableSize; }

private:
    std::size_t IndexOf(int i, int j) const {
        if (i < 0 || i >= sizeI || j < 0 || j >= sizeJ) {
            engine::LogError("DimArray - Invalid Value i_{0}, j_{1}", i, j);
            throw std::out_of_range("The grid has no such cell.");
        }
        return static_cast<std::size_t>(i + j * sizeI);
    }

    int sizeI = 0;
    int sizeJ = 0;
    std::vector<T> mArray;
    std::vector<std::string> mto_HorizontalTitle;
    std::vector<std::string> mto_VerticalTitle;
    bool mb_IsEditableSize = true;
};

using Array2DChar = Array2D<char16_t>;
using Array2DFloat = Array2D<float>;
using Array2DInt = Array2D<int>;
using Array2DString = Array2D<std::string>;
using Array2DObject = Array2D<std::any>;
using Array2DGameObject = Array2D<engine::Ref<engine::Node>>;

/// An array of texts that the scene data can store where it cannot store a bare one.
struct MultidimensionalString {
    std::string& operator[](std::size_t index) { return stringArray.at(index); }
    const std::string& operator[](std::size_t index) const { return stringArray.at(index); }
    std::int32_t Length() const { return static_cast<std::int32_t>(stringArray.size()); }
    std::int64_t LongLength() const { return static_cast<std::int64_t>(stringArray.size()); }

    void ReadJson(const engine::Json& json, engine::ReadContext& context) {
        context.AllowOnly(json, {"stringArray"});
        engine::ReadMember(stringArray, json, "stringArray", context);
    }

    std::vector<std::string> stringArray;
};

/// Shows how a component holds a grid.
class MyArray2DClassExample : public engine::Component {
public:
    Array2DFloat& GetSerializableArray2D(int /*index*/) { return myArray; }
    void SetSerializableArray2D(Array2DFloat array) { myArray = std::move(array); }

private:
    ENGINE_DESCRIBED(MyArray2DClassExample);

    Array2DFloat myArray;
};

}  // namespace utils
