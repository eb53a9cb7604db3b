/*
 * Stores an ItemRow as a new row: AddNew begins it, the fields are filled, Update writes it.
 */
#include "ItemRow.h"

#include "CAddRst.h"

void AppendItem(CAddRst& items, const ItemRow& row)
{
    items.AddNew();
    items.m_date = row.date;
    items.m_time = row.time;
    items.m_title = row.title;
    items.m_matter = row.matter;
    items.m_wave = row.wave;
    items.m_prepare = row.prepare;
    items.Update();
}
