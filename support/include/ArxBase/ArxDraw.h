// Points set out from references, a boundary drawn by the user, and redrawing.
#pragma once
#include "ArxBase/SupportClass.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"

class ArxDraw {
    ZK_SUPPORT_CLASS_MEMBERS(ArxDraw)

    // A point set out from a reference point (the result is in the UCS, like a picked point):
    //   "\n指定参照点:"  the known point, picked or typed;
    //   "\n输入偏移量(dx,dy 或 距离<角度)<0,0>:"  the offset from it in the UCS axes, as
    //   "dx,dy[,dz]" or "距离<角度" (degrees counter-clockwise from the X axis), "@" in front
    //   allowed; Enter keeps the reference point itself.
    // Zero when the user gives up (Esc, or Enter at the first prompt).
    static int Arx_getPtOfReferToPt(AcGePoint3d& point);
    // A point set out from a reference line, by chainage and offset (result in the UCS):
    //   "\n指定参照线起点[选择直线<S>]:"  the line's start, then "\n指定参照线终点:" its end;
    //   or S and "\n选择参照线:" picks a line or a polyline segment, which runs from its end
    //   nearer the pick;
    //   "\n指定沿线距离<0>:"  the distance from the start along the line (a number, negative
    //   behind the start, or a point whose distance from the start is taken);
    //   "\n指定垂直偏移(左正右负)<0>:"  the distance off the line, positive to its left.
    // Zero when the user gives up (Esc, or Enter at the first prompt or the pick).
    static int Arx_getPtOfReferToLine(AcGePoint3d& point);
    // The user draws a closed boundary: "\n指定边界起点:", then "\n指定下一点[闭合<C>/放弃<U>]:"
    // for each vertex (U takes the last one back); C or Enter closes it once it has three
    // vertices. The boundary becomes a closed lightweight polyline in model space on the
    // current layer. Nonzero with its id; zero and a null id when the user gave up (Esc).
    static int Arx_Draw(AcDbObjectId& id);
    // Brings the display up to date with the drawing.
    static void Arx_RefreshDisplay();
};
