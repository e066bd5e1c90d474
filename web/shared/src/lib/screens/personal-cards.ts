// The profile and contact cards of a personal-information page: each shows
// what its page holds (the Aadhaar number masked); the contact details can be
// deleted as a whole. A form names its two sub-pages.
import type { ItemCard } from './ui/tree-edit-screen';

export function personalCards(profile: string, contact: string): Readonly<Record<string, ItemCard>> {
  return {
    [profile]: { outputs: [], values: 'all' },
    [contact]: { outputs: [], values: 'all', delete: true },
  };
}

/** ITR-1's and ITR-4's pages. */
export const PERSONAL_CARDS = personalCards('Personal_Information.Profile', 'Personal_Information.Contact');
