// The largest principal value of a 3 x 3 tensor (of its symmetric part) and its direction: how
// a fibre orientation tensor is read, its main direction and how strongly fibres lie along it.
#ifndef CORVANE_VIEW_PRINCIPAL_VALUE_H
#define CORVANE_VIEW_PRINCIPAL_VALUE_H

namespace corvane_view {

// t holds the nine components row by row (xx, xy, xz, yx, ...). Writes the unit direction of
// the largest eigenvalue of (t + t^T) / 2 and returns that eigenvalue; for a tensor with
// non-finite components, returns NaN and leaves direction as it was.
double LargestPrincipalValue(const double* t, double direction[3]);

}  // namespace corvane_view

#endif
