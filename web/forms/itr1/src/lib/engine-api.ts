// The engine's pieces this library builds on, in one place.
export * from '../../../../shared/src/lib/engine/types';
export { checkBasic, getError, getWarning, basicKey, formLabelKey, messageFieldKey } from '../../../../shared/src/lib/engine/messages';
export { getMapKey, splitRow } from '../../../../shared/src/lib/engine/paths';
export { round, dateDiff, month, year, getLength } from '../../../../shared/src/lib/engine/helpers';
