// PartA_GEN: the Part A General screen family (no JSON): its root holds
// PartA_GEN1 and PartA_GEN2; its groups sit inside those blocks.
export const TABLE_PartA_GEN = `
PartA_GEN | GROUP | o! |  |  |  |  | parta_gen | Part A - General Information
`;
