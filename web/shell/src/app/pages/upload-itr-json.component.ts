import { Component } from '@angular/core';

// The import of a return file; an empty page until it is built.
@Component({ selector: 'app-upload-itr-json', standalone: false, template: '<section id="upload-itr-json"></section>' })
export class UploadItrJsonComponent {}
