// Check-data container: an id, a block of doubles, a block of ints and one
// int per item of a source record, carried by a check object.
#pragma once

struct NchwdataRecord {
    int id;
    int n_doubles;
    double *doubles;    // the data block: doubles, then ints, then item ints
    int n_ints;
    int *ints;
    int *item_ints;
    const void *source; // the record the callback returned for the id
    int reserved;
};

// What a check object holds of its container.
struct NchwdataHolder {
    NchwdataRecord *nchwdata;
};

// The callback gives the source record of an id; its item count is its third int.
typedef const void *(*NchwdataSourceFunction)(int id);

NchwdataRecord *New_Nchwdata(int id, int n_doubles, int n_ints, NchwdataSourceFunction source);
void Free_Nchwdata(NchwdataRecord *record);
NchwdataRecord *Get_Nchwdata(const NchwdataHolder *object);
const void *Get_Nchwdata_Source(const NchwdataHolder *object);
int Get_Nchwdata_Id(const NchwdataHolder *object);
// Number of item ints of a record (the source's item count, 0 without source).
int Get_Nchwdata_Item_Count(const NchwdataRecord *record);
