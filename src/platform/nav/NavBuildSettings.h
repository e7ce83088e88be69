#pragma once

namespace platform {

// How walkable geometry is voxelised into the navigation mesh and who may walk on it. One agent size per mesh:
// every agent walks the same mesh, and carving obstacles grow by AgentRadius so agent centres stay clear of them.
struct NavBuildSettings {
    float CellSize = 0.25f;       // horizontal voxel size [Limit: > 0] [Units: m]
    float CellHeight = 0.125f;    // vertical voxel size [Limit: > 0] [Units: m]
    float AgentRadius = 0.5f;     // [Limit: >= 0] [Units: m]
    float AgentHeight = 2.0f;     // clearance an agent needs [Limit: > 0] [Units: m]
    float AgentMaxClimb = 0.4f;   // step height walked over [Limit: >= 0] [Units: m]
    float AgentMaxSlope = 45.0f;  // steepest walkable slope [Limit: 0..90] [Units: degrees]
    int TileSize = 64;            // tile edge [Limit: 16..240] [Units: cells]
    float MaxEdgeError = 1.3f;    // contour simplification [Limit: >= 0] [Units: cells]
    int MaxObstacles = 256;       // carving obstacles alive at once [Limit: 1..4096]
    int MaxLayersPerTile = 4;     // stacked walkable levels per tile [Limit: 1..32]
    // How far path ends and agents off the mesh are pulled onto it sideways; vertically the reach is AgentHeight.
    float SearchExtent = 5.0f;  // [Limit: > 0] [Units: m]

    bool operator==(const NavBuildSettings&) const = default;
};

}  // namespace platform
