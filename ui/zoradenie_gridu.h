#pragma once
// How every window sorts a grid's table after a title click or a refill: by the field of the grid's
// active column in that column's order; no active column, no order, no field or a memo leaves the
// rows in their filled order, and so does an index that cannot be set.
class TDbGridVLM;

void ZoradTabulkuGridu(TDbGridVLM& iGrid);
