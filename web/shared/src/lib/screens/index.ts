export * from './csv-import';
export * from './table-rows';
export * from './dialogs';
export * from './key-filter';
export * from './edit-screen';
export * from './screen-texts';
export * from './ui';
export * from './dom-page';
