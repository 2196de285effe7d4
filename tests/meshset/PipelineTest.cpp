/*
 * Checks which pair of drawing pipelines a meshset selects and what each pipeline then calls. The
 * selection depends on the representation, the scene alpha and, for one representation, the
 * outline, and it yields one IM and one GPU pipeline held as member pointers. The recording
 * meshset logs the names of the drawing primitives instead of drawing, so a pipeline's body can be
 * compared as a list of strings. No host is needed, so these tests construct their meshsets with a
 * null interface.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MeshsetFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;
typedef std::vector<std::string> Calls;

// One row holds the three inputs and the two expected names. The inputs are plain integers, so
// values outside the enumerations can be tried too.
struct ChoiceCase {
    int representation;
    unsigned char alpha;
    int outline;
    const char* im;
    const char* gpu;
};

// The pipeline pair each (representation, scene alpha, outline) selects.
const ChoiceCase kChoices[] = {
    {0, 255, 1, "PipelineNodeIM", "PipelineNodeGPU"},
    {0, 100, 1, "PipelineNodeIM", "PipelineNodeGPU"},
    {1, 255, 1, "PipelineWireframeIM", "PipelineWireframeGPU"},
    {1, 0, 1, "PipelineWireframeIM", "PipelineWireframeGPU"},
    {2, 255, 1, "PipelineFeatureEdgeIM", "PipelineFeatureEdgeGPU"},
    {2, 254, 1, "PipelineFeatureEdgeIM", "PipelineFeatureEdgeGPU"},
    {3, 255, 1, "PipelineShadingIM", "PipelineShadingGPU"},
    {3, 254, 1, "PipelineShadingTIM", "PipelineShadingTGPU"},
    {4, 255, 1, "PipelineShadingNodeIM", "PipelineShadingNodeGPU"},
    {4, 0, 1, "PipelineShadingNodeTIM", "PipelineShadingNodeTGPU"},
    {5, 255, 1, "PipelineShadingWireframeIM", "PipelineShadingWireframeGPU"},
    {5, 30, 1, "PipelineShadingWireframeTIM", "PipelineShadingWireframeTGPU"},
    {6, 255, 1, "PipelineResultIM", "PipelineResultGPU"},
    {6, 200, 1, "PipelineResultTIM", "PipelineResultTGPU"},
    {7, 255, 1, "PipelineResultNodeIM", "PipelineResultNodeGPU"},
    {7, 200, 1, "PipelineResultNodeTIM", "PipelineResultNodeTGPU"},
    {8, 255, 1, "PipelineResultWireframeIM", "PipelineResultWireframeGPU"},
    {8, 1, 1, "PipelineResultWireframeTIM", "PipelineResultWireframeTGPU"},
    {9, 255, 0, "PipelineNULL", "PipelineNULL"},
    {9, 255, 1, "PipelineFeatureEdgeIM", "PipelineFeatureEdgeGPU"},
    {9, 255, 2, "PipelineWireframeIM", "PipelineWireframeGPU"},
    {9, 255, 3, "PipelineShadingTIM", "PipelineShadingTGPU"},
    {9, 100, 3, "PipelineShadingTIM", "PipelineShadingTGPU"},
    {9, 255, 4, "PipelineFeatureEdgeIM", "PipelineFeatureEdgeGPU"},
    {9, 255, 7, "PipelineFeatureEdgeIM", "PipelineFeatureEdgeGPU"},
    {9, 255, -1, "PipelineFeatureEdgeIM", "PipelineFeatureEdgeGPU"},
    {9, 100, 2, "PipelineWireframeIM", "PipelineWireframeGPU"},
    {10, 255, 1, "PipelineNULL", "PipelineNULL"},
    {-1, 255, 1, "PipelineNULL", "PipelineNULL"},
    {1000, 100, 0, "PipelineNULL", "PipelineNULL"},
};

// An alpha below 255 moves the shading and result representations to their T variants, while node,
// wireframe and feature edge ignore it. Representation 9 goes by the outline: 0 draws nothing, 2
// gives wireframe, 3 gives transparent shading even at alpha 255, and the other outlines tried
// give feature edges. Representations outside 0 to 9 give the empty pipeline.
TEST(PipelineChoice, RepresentationAlphaAndOutlineSelectThePair) {
    for (const ChoiceCase& c : kChoices) {
        SCOPED_TRACE(::testing::Message() << "representation " << c.representation << " alpha "
                                          << int(c.alpha) << " outline " << c.outline);
        TestMeshset m(nullptr, 3, 0);
        m.SetDrawItAlpha(c.alpha);
        m.SetResultModelOutline(eModelOutline(c.outline));
        // The false leaves function support alone; only the choice of pipeline matters here.
        m.SetRepresentation(eRepresentation(c.representation), false);
        EXPECT_EQ(m.PipelineNameIM(), c.im);
        EXPECT_EQ(m.PipelineNameGPU(), c.gpu);
    }
}

struct BodyCase {
    // Points to a static function that returns the pipeline's member pointer, so the table can
    // name pipelines that the test itself may not be allowed to access.
    TestMeshset::PipelineFn (*fn)();
    Calls calls;
};

TEST(PipelineBodies, EachPipelineCallsItsPrimitivesInOrder) {
    const Calls shIM = {"DrawShadingIM", "DrawFeatureEdgeIM"};
    const Calls shTIM = {"DrawShadingTIM", "DrawFeatureEdgeIM"};
    const Calls shGPU = {"DrawShadingGPU", "DrawFeatureEdgeGPU"};
    // The transparent GPU shading draws no feature edges, unlike its IM counterpart above. The
    // same difference runs through the node variants.
    const Calls shTGPU = {"DrawShadingGPU"};
    const Calls nodeIM = {"DrawShadingIM", "DrawFeatureEdgeIM", "DrawNodeIM"};
    const Calls nodeTIM = {"DrawShadingTIM", "DrawFeatureEdgeIM", "DrawNodeIM"};
    const Calls nodeGPU = {"DrawShadingGPU", "DrawFeatureEdgeGPU", "DrawNodeGPU"};
    const Calls nodeTGPU = {"DrawShadingGPU", "DrawNodeGPU"};
    const Calls wireIM = {"DrawShadingIM", "DrawWireframeOverlayIM"};
    const Calls wireTIM = {"DrawShadingTIM", "DrawWireframeOverlayIM"};
    // This list serves the opaque and the T variant alike, since both make the same calls on the
    // GPU side.
    const Calls wireGPU = {"DrawShadingGPU", "DrawWireframeOverlayGPU"};
    const BodyCase cases[] = {
        {&TestMeshset::Fn_PipelineNULL, {}},
        {&TestMeshset::Fn_PipelineNodeIM, {"DrawNodeIM", "DrawFeatureEdgeIM"}},
        {&TestMeshset::Fn_PipelineNodeGPU, {"DrawNodeGPU", "DrawFeatureEdgeGPU"}},
        {&TestMeshset::Fn_PipelineWireframeIM, {"DrawWireframeIM"}},
        {&TestMeshset::Fn_PipelineWireframeGPU, {"DrawWireframeGPU"}},
        {&TestMeshset::Fn_PipelineFeatureEdgeIM, {"DrawFeatureEdgeIM"}},
        {&TestMeshset::Fn_PipelineFeatureEdgeGPU, {"DrawFeatureEdgeGPU"}},
        {&TestMeshset::Fn_PipelineShadingIM, shIM},
        {&TestMeshset::Fn_PipelineShadingTIM, shTIM},
        {&TestMeshset::Fn_PipelineShadingGPU, shGPU},
        {&TestMeshset::Fn_PipelineShadingTGPU, shTGPU},
        {&TestMeshset::Fn_PipelineShadingNodeIM, nodeIM},
        {&TestMeshset::Fn_PipelineShadingNodeTIM, nodeTIM},
        {&TestMeshset::Fn_PipelineShadingNodeGPU, nodeGPU},
        {&TestMeshset::Fn_PipelineShadingNodeTGPU, nodeTGPU},
        {&TestMeshset::Fn_PipelineShadingWireframeIM, wireIM},
        {&TestMeshset::Fn_PipelineShadingWireframeTIM, wireTIM},
        {&TestMeshset::Fn_PipelineShadingWireframeGPU, wireGPU},
        {&TestMeshset::Fn_PipelineShadingWireframeTGPU, wireGPU},
        {&TestMeshset::Fn_PipelineResultIM, shIM},
        {&TestMeshset::Fn_PipelineResultTIM, shTIM},
        {&TestMeshset::Fn_PipelineResultGPU, shGPU},
        {&TestMeshset::Fn_PipelineResultTGPU, shTGPU},
        {&TestMeshset::Fn_PipelineResultNodeIM, nodeIM},
        {&TestMeshset::Fn_PipelineResultNodeTIM, nodeTIM},
        {&TestMeshset::Fn_PipelineResultNodeGPU, nodeGPU},
        {&TestMeshset::Fn_PipelineResultNodeTGPU, nodeTGPU},
        {&TestMeshset::Fn_PipelineResultWireframeIM, wireIM},
        {&TestMeshset::Fn_PipelineResultWireframeTIM, wireTIM},
        {&TestMeshset::Fn_PipelineResultWireframeGPU, wireGPU},
        {&TestMeshset::Fn_PipelineResultWireframeTGPU, wireGPU},
    };
    // The count is 1 empty pipeline, 2 each for node, wireframe and feature edge, and 4 for each
    // of the three shading and three result kinds: 1 + 6 + 24 = 31. A row dropped by mistake would
    // otherwise go unnoticed.
    ASSERT_EQ(sizeof(cases) / sizeof(cases[0]), 31u);
    TestMeshset m(nullptr, 3, 0);
    for (const BodyCase& c : cases) {
        // The trace names the pipeline, since the rows carry no text of their own.
        SCOPED_TRACE(TestMeshset::PipelineName(c.fn()));
        // One meshset serves all rows, so the comparison also relies on Run giving back the calls
        // of this run alone.
        EXPECT_EQ(m.Run(c.fn()), c.calls);
    }
}

// A host that overrides one result pipeline: result meshsets run it, shading ones do not.
class OverridingResultPipeline final : public Recording<TestBasicMeshsetBase> {
public:
    using Recording<TestBasicMeshsetBase>::Recording;

protected:
    // Writes its own name to the call log in place of the primitives, so the log tells which body
    // ran.
    void PipelineResultIM() override { calls.push_back("HostResultIM"); }
};

// A pointer to a virtual member function dispatches on the object's type, so the pointer chosen in
// the base class still arrives at the host's override.
TEST(PipelineBodies, HostOverrideOfAResultPipelineRunsThroughTheMemberPointer) {
    OverridingResultPipeline m(nullptr, 3, 0);
    m.SetRepresentation(RepresentationResult, false);
    EXPECT_EQ(m.RunIM(), (Calls{"HostResultIM"}));
    // Switching to shading must select a separate pipeline. If shading and result shared one body
    // through PipelineResultIM, the host's override would show up here as well.
    m.SetRepresentation(RepresentationShading, false);
    EXPECT_EQ(m.RunIM(), (Calls{"DrawShadingIM", "DrawFeatureEdgeIM"}));
}

}  // namespace
}  // namespace corvane_test
