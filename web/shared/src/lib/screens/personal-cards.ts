// The profile and contact cards of ITR-1's and ITR-4's personal-information
// page: each shows what its page holds (the Aadhaar number masked); the
// contact details can be deleted as a whole.
import type { ItemCard } from './ui/tree-edit-screen';

export const PERSONAL_CARDS: Readonly<Record<string, ItemCard>> = {
  'Personal_Information.Profile': { outputs: [], values: 'all' },
  'Personal_Information.Contact': { outputs: [], values: 'all', delete: true },
};
