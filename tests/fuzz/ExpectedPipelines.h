// The pipeline pair a meshset must hold, and the primitives each pipeline must call, written
// out from the interface's tables independently of the library's own.
#ifndef CORVANE_FUZZ_EXPECTED_PIPELINES_H
#define CORVANE_FUZZ_EXPECTED_PIPELINES_H

namespace corvane_fuzz {

// The index (in CORVANE_DRAWIT_PIPELINES order) of the pipeline a path must hold for these inputs.
int ExpectedPipeline(int representation, unsigned char drawItAlpha, int outline, bool gpu);

// The primitives the pipeline of an index calls, ended by 0.
const int* ExpectedPrimitives(int pipelineIndex);

}  // namespace corvane_fuzz

#endif
