export * from './csv-import';
export * from './table-rows';
export * from './dialogs';
