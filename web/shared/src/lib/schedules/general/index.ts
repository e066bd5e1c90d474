// The general information every form holds: contact checks, the refund's bank
// accounts, the seventh proviso and the unlisted shares held.
export * from './contact';
export * from './bank-accounts';
export * from './seventh-proviso';
export * from './unlisted-shares';
export { MOBILE_CASES, ownMessageText } from './contact-cases';
