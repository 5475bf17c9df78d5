// Anchors the utilities library; its sources come from its component folders.
namespace utilities_library {
int Version() { return 1; }
} // namespace utilities_library
