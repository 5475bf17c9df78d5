/*
 * Splits 4 x 4 matrices into position, rotation and scale, puts them back together and does
 * element-wise arithmetic on them. Reflecting a transform runs through most of it: its local
 * placement becomes a matrix, a reflection built from an outer product multiplies that matrix from
 * the left, and the product is split again and written to the transform.
 */
#include "foundation/ui/geometry/Matrix4X4Extensions.h"

#include "foundation/ui/geometry/GeometryMath.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace {
pr::Vector3 Column(const pr::Matrix4x4& matrix, int column) {
    return {matrix.At(0, column), matrix.At(1, column), matrix.At(2, column)};
}
// Indices other than 0, 1 and 2 give w, so callers keep to 0..3.
float Component(const pr::Vector4& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : i == 2 ? v.z : v.w; }

template <class Combine>
pr::Matrix4x4 ElementWise(const pr::Matrix4x4& a, const pr::Matrix4x4& b, Combine combine) {
    // Storage order does not matter here, since both inputs and the result use the same index.
    pr::Matrix4x4 result;
    for (int i = 0; i < 16; ++i)
        result.m[i] = combine(a.m[i], b.m[i]);
    return result;
}
} // namespace

pr::Vector3 Matrix4X4Extensions::ExtractPosition(const pr::Matrix4x4& matrix) { return Column(matrix, 3); }

pr::Quaternion Matrix4X4Extensions::ExtractRotation(const pr::Matrix4x4& matrix) {
    // Forward comes first and up second. Column 0 is not read, so a flipped x axis does not show
    // in the rotation.
    return pr::Quaternion::LookRotation(Column(matrix, 2), Column(matrix, 1));
}

pr::Vector3 Matrix4X4Extensions::ExtractScale(const pr::Matrix4x4& matrix) {
    pr::Vector3 scale;
    for (int column = 0; column < 3; ++column) {
        float sum = 0;
        for (int row = 0; row < 4; ++row)
            sum += matrix.At(row, column) * matrix.At(row, column);
        // A square root is never negative, so the sign of a mirrored axis is not part of the
        // scale: a column (-2, 0, 0, 0) gives 2.
        scale[column] = std::sqrt(sum);
    }
    return scale;
}

void Matrix4X4Extensions::ApplyLocalTRS(pr::Transform& transform, const pr::Matrix4x4& matrix) {
    // The three parts are read from the matrix independently of each other, and the values are
    // local, relative to the parent.
    transform.SetLocalPosition(ExtractPosition(matrix));
    transform.SetLocalRotation(ExtractRotation(matrix));
    transform.SetLocalScale(ExtractScale(matrix));
}

pr::Matrix4x4 Matrix4X4Extensions::ExtractLocalTRS(const pr::Transform& transform) {
    return pr::Matrix4x4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
}

pr::Matrix4x4 Matrix4X4Extensions::MultiplyByNumber(const pr::Matrix4x4& matrix, float number) {
    return ElementWise(matrix, matrix, [number](float a, float) { return a * number; });
}

pr::Matrix4x4 Matrix4X4Extensions::DivideByNumber(const pr::Matrix4x4& matrix, float number) {
    // `number` must not be 0. The second operand is the same matrix again and is ignored.
    return ElementWise(matrix, matrix, [number](float a, float) { return a / number; });
}

pr::Matrix4x4 Matrix4X4Extensions::Plus(const pr::Matrix4x4& a, const pr::Matrix4x4& b) {
    return ElementWise(a, b, [](float x, float y) { return x + y; });
}

pr::Matrix4x4 Matrix4X4Extensions::Minus(const pr::Matrix4x4& a, const pr::Matrix4x4& b) {
    return ElementWise(a, b, [](float x, float y) { return x - y; });
}

pr::Matrix4x4 Matrix4X4Extensions::MultiplyVectorsTransposed(const pr::Vector4& vector,
                                                             const pr::Vector4& transposeVector) {
    pr::Matrix4x4 result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            result.At(row, column) = Component(vector, row) * Component(transposeVector, column);
    return result;
}

pr::Matrix4x4 Matrix4X4Extensions::HouseholderReflection(const pr::Matrix4x4& matrix,
                                                         const pr::Vector3& planeNormal) {
    // The formula mirrors only for a unit normal. The fourth component 0 keeps the last row and
    // column those of the identity. A normal of length 1e-5 or less becomes zero, which leaves the
    // matrix as it was.
    pr::Vector4 normal(GeometryMath::Normalized(planeNormal), 0);
    pr::Matrix4x4 reflection =
        Minus(pr::Matrix4x4::Identity(), MultiplyByNumber(MultiplyVectorsTransposed(normal, normal), 2));
    // Multiplying from the left mirrors the position column too: with normal (0, 2, 0) a position
    // y of 3 becomes -3.
    return reflection * matrix;
}

void Matrix4X4Extensions::LocalReflect(pr::Transform& transform, const pr::Vector3& planeNormal) {
    ApplyLocalTRS(transform, HouseholderReflection(ExtractLocalTRS(transform), planeNormal));
}
