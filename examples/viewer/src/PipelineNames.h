// The meshset's 31 pipelines in their declaration order, for naming the pipelines the library
// chose in the scene report.
#ifndef CORVANE_VIEW_PIPELINE_NAMES_H
#define CORVANE_VIEW_PIPELINE_NAMES_H

// Applies a macro X, supplied by the caller, to each pipeline name in turn, so one list can yield
// a table of strings or of member pointers. A name's position is its index: PipelineNULL is 0,
// PipelineShadingIM is 7 and PipelineResultWireframeTGPU is 30. Inserting or moving an entry
// therefore shifts the index of those after it. Nothing separates the entries, so X must add its
// own comma, as in #name followed by a comma. Each line except the last needs its trailing
// backslash, or the list ends early.
#define CORVANE_VIEW_PIPELINES(X)                                                                \
    X(PipelineNULL)                                                                              \
    X(PipelineNodeIM)                                                                            \
    X(PipelineNodeGPU)                                                                           \
    X(PipelineWireframeIM)                                                                       \
    X(PipelineWireframeGPU) X(PipelineFeatureEdgeIM) X(PipelineFeatureEdgeGPU)                   \
        X(PipelineShadingIM) X(PipelineShadingTIM) X(PipelineShadingGPU) X(PipelineShadingTGPU)  \
            X(PipelineShadingNodeIM) X(PipelineShadingNodeTIM) X(PipelineShadingNodeGPU)         \
                X(PipelineShadingNodeTGPU) X(PipelineShadingWireframeIM)                         \
                    X(PipelineShadingWireframeTIM) X(PipelineShadingWireframeGPU)                \
                        X(PipelineShadingWireframeTGPU) X(PipelineResultIM) X(PipelineResultTIM) \
                            X(PipelineResultGPU) X(PipelineResultTGPU) X(PipelineResultNodeIM)   \
                                X(PipelineResultNodeTIM) X(PipelineResultNodeGPU)                \
                                    X(PipelineResultNodeTGPU) X(PipelineResultWireframeIM)       \
                                        X(PipelineResultWireframeTIM)                            \
                                            X(PipelineResultWireframeGPU)                        \
                                                X(PipelineResultWireframeTGPU)

#endif
