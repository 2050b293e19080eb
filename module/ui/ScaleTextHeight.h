// The drawing's scale-height record: an xrecord "比例字高" in the dictionary "系统初始化" of the
// named-object dictionary, written by other parts of the suite.
#pragma once

// Sets scale to 1000 and flag to 0, then reads the record's first item as the scale and its
// third as the scaled-height flag (absolute values). Each item is read by its type: integers
// as they are, reals cut to integers, texts by their leading number; other kinds keep the
// default. Returns 1 when the record was found with at least one item, else 0.
int readScaleTextHeight(int& scale, int& flag);
