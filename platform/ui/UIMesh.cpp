/*
 * Appends a quad as four vertices and two triangles that share the lower-left to upper-right
 * diagonal, numbering them after the vertices already present.
 */
#include "platform/ui/UIMesh.h"

namespace pr {

void UIMesh::AddQuad(const UIVertex& lowerLeft, const UIVertex& upperLeft, const UIVertex& upperRight,
                     const UIVertex& lowerRight) {
    int first = static_cast<int>(vertices.size());
    vertices.push_back(lowerLeft);
    vertices.push_back(upperLeft);
    vertices.push_back(upperRight);
    vertices.push_back(lowerRight);
    for (int corner : {0, 1, 2, 2, 3, 0})
        indices.push_back(first + corner);
}

} // namespace pr
