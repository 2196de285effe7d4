// Sample moulding model for corvane-view: a rectangular cover plate fed through a side gate,
// a cold runner and a sprue, with cooling channels below the cavity. Every physical
// group is named after the item type its meshset takes; a text after ':' becomes the material.
// The melt enters at one point, the nozzle's contact with the sprue bush. Units: millimetres.
SetFactory("OpenCASCADE");

// Part: a 100 x 60 x 4 plate with a stiffening rib across its middle.
Box(1) = {0, -30, 0, 100, 60, 4};
Box(2) = {48, -30, 4, 4, 60, 6};
// Gate: a small rectangular land between runner and part edge, the end of the cold runner.
Box(3) = {-4, -3, 0.8, 4, 6, 2.4};
// Sprue: a cone from the nozzle seat down to a well below the runner, narrow at the nozzle and
// widening towards the parting line, so that it draws out of the mould.
Cone(5) = {-36, 0, 60, 0, 0, -61, 2.8, 4.5};
// Runner: horizontal, from the sprue to the gate, without the part inside the sprue.
Cylinder(4) = {-36, 0, 2, 32, 0, 0, 3};
BooleanDifference(6) = { Volume{4}; Delete; }{ Volume{5}; };
// Fuse the part plate and rib, then make every interface conformal.
BooleanUnion(10) = { Volume{1}; Delete; }{ Volume{2}; Delete; };
BooleanFragments{ Volume{10, 3, 6, 5}; Delete; }{}

// Cooling channels: straight bores across the mould below the cavity.
For i In {0:3}
  Cylinder(20 + i) = {12.5 + 25 * i, -45, -8, 0, 90, 0, 3.5};
EndFor

Mesh.MeshSizeMax = 3.5;
Mesh.MeshSizeMin = 0.8;
Mesh.MeshSizeFromCurvature = 12;

eps = 1e-3;
Physical Volume("Plastic:PP homopolymer") = Volume In BoundingBox{-eps, -30 - eps, -eps, 100 + eps, 30 + eps, 10 + eps};
Physical Volume("ColdRunner:gate") = Volume In BoundingBox{-4 - eps, -3 - eps, 0.8 - eps, eps, 3 + eps, 3.2 + eps};
// The runner's faces meet the sprue's cone in a spline, whose box is looser than the runner.
Physical Volume("ColdRunner:runner") = Volume In BoundingBox{-41, -3.5, -1.5, -4 + eps, 3.5, 5.5};
Physical Volume("ColdRunner:sprue") = Volume In BoundingBox{-40.5 - eps, -4.5 - eps, -1 - eps, -31.5 + eps, 4.5 + eps, 60 + eps};
// The melt entrance: the centre of the sprue's top face, a node of its mesh.
nozzle = newp;
Point(nozzle) = {-36, 0, 60};
sprueTop() = Surface In BoundingBox{-40.5 - eps, -4.5 - eps, 60 - eps, -31.5 + eps, 4.5 + eps, 60 + eps};
Point{nozzle} In Surface{sprueTop(0)};
Physical Point("MeltEntrance") = {nozzle};
Physical Volume("CoolantChannel:water") = {20, 21, 22, 23};
