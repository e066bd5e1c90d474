// The engine's pieces this library builds on, in one place.
export * from 'orvane-shared/lib/engine/types';
export { checkBasic, getError, getWarning, basicKey, formLabelKey, messageFieldKey } from 'orvane-shared/lib/engine/messages';
export { getMapKey, splitRow } from 'orvane-shared/lib/engine/paths';
