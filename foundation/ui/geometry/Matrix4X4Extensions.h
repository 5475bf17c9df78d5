#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace pr {
class Transform;
}

/// Functions on 4 x 4 matrices (stored by columns) of the utility library.
class Matrix4X4Extensions final {
public:
    static pr::Vector3 ExtractPosition(const pr::Matrix4x4& matrix);
    /// The rotation looking along column 2 with column 1 as up.
    static pr::Quaternion ExtractRotation(const pr::Matrix4x4& matrix);
    /// The lengths of columns 0, 1 and 2, each over all four rows.
    static pr::Vector3 ExtractScale(const pr::Matrix4x4& matrix);
    static void ApplyLocalTRS(pr::Transform& transform, const pr::Matrix4x4& matrix);
    static pr::Matrix4x4 ExtractLocalTRS(const pr::Transform& transform);
    static pr::Matrix4x4 MultiplyByNumber(const pr::Matrix4x4& matrix, float number);
    static pr::Matrix4x4 DivideByNumber(const pr::Matrix4x4& matrix, float number);
    static pr::Matrix4x4 Plus(const pr::Matrix4x4& a, const pr::Matrix4x4& b);
    static pr::Matrix4x4 Minus(const pr::Matrix4x4& a, const pr::Matrix4x4& b);
    /// The outer product: element [row i, column j] = vector[i] * transposeVector[j].
    static pr::Matrix4x4 MultiplyVectorsTransposed(const pr::Vector4& vector,
                                                   const pr::Vector4& transposeVector);
    /// (I - 2 n n^T) * matrix with n the normalized plane normal (fourth component 0).
    static pr::Matrix4x4 HouseholderReflection(const pr::Matrix4x4& matrix, const pr::Vector3& planeNormal);
    /// Mirrors the transform's local placement in the plane through its parent's origin.
    static void LocalReflect(pr::Transform& transform, const pr::Vector3& planeNormal);
};
